# Checks that `trasol-cli --help` and the trasol-cli man page say the same: the same options, and for
# every exercise the same inputs in the same order, with the same units and the same variant choice.
# Each side is read from what it says, so a change to either alone makes the check fail.
#
#   help_matches_man_page.py TRASOL_CLI MAN_PAGE      (MAN_PAGE as written or gzip-compressed)
#
# Prints every difference and exits 1, or exits 0 when the two agree.
import gzip, re, shlex, subprocess, sys


def read_help(cli):
    text = subprocess.run([cli, "--help"], check=True, capture_output=True, text=True).stdout
    options, exercises, exercise = set(), {}, None
    for line in text.splitlines():
        header = re.match(r"Exercise (\d+): ", line)
        if header:
            exercise = exercises.setdefault(int(header.group(1)), {"inputs": [], "variants": None})
            continue
        if exercise is None:
            option = re.match(r"  ((?:-|variant=)\S*(?: \S+)?)(?:\s{2,}|$)", line)
            if option:
                options.update(option.group(1).split(", "))
            continue
        variants = re.match(r"  variant\s+phase arrangement, (.+?);", line)
        if variants:
            exercise["variants"] = variants.group(1)
            continue
        row = re.match(r"  (\S+)\s+\[([^\]]+)\]\s", line)
        if row:
            exercise["inputs"].append((row.group(1), row.group(2)))
    return options, exercises


def troff_text(line):
    """The text a man-page line shows, without fonts: `.BR xA " [m]"` is `xA [m]`."""
    if line.startswith("."):
        macro, _, arguments = line[1:].partition(" ")
        words = shlex.split(arguments)
        line = " ".join(words) if macro in ("B", "I") else "".join(words)
    return re.sub(r"\\f[BIRP]", "", line).replace("\\-", "-")


def read_man_page(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8") as page:
        lines = page.read().splitlines()
    options, exercises, section, exercise = set(), {}, None, None
    for i, line in enumerate(lines):
        if line.startswith(".SH "):
            section = shlex.split(line[4:])[0]
        elif line.startswith(".SS ") and section == "EXERCISES":
            number = re.match(r"Exercise (\d+): ", shlex.split(line[4:])[0])
            exercise = exercises.setdefault(int(number.group(1)), {"inputs": [], "variants": None})
        elif line.startswith(".TP") and section == "OPTIONS":
            options.update(troff_text(lines[i + 1]).split(", "))
        elif line.startswith(".TP") and section == "EXERCISES":
            tag = troff_text(lines[i + 1])
            if tag == "variant":
                exercise["variants"] = re.match(r"phase arrangement, (.+?);", troff_text(lines[i + 2])).group(1)
            else:
                name, unit = re.fullmatch(r"(\S+) \[([^\]]+)\]", tag).groups()
                exercise["inputs"].append((name, unit))
    return options, exercises


def differences(help_side, man_side):
    (help_options, help_exercises), (man_options, man_exercises) = help_side, man_side
    found = []
    if not help_options or not help_exercises:
        found.append("no options or no exercises read from --help: has its layout changed?")
    for option in sorted(help_options - man_options):
        found.append(f"option {option} only in --help")
    for option in sorted(man_options - help_options):
        found.append(f"option {option} only in the man page")
    for number in sorted(help_exercises.keys() | man_exercises.keys()):
        said = help_exercises.get(number), man_exercises.get(number)
        if said[0] != said[1]:
            found.append(f"exercise {number}:\n  --help:   {said[0]}\n  man page: {said[1]}")
    return found


def main():
    cli, man_page = sys.argv[1:]
    found = differences(read_help(cli), read_man_page(man_page))
    for difference in found:
        print(difference)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
