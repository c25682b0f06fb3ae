# help_matches_man_page.py must notice a change on either side: an option renamed and a unit changed in
# the man page, an input dropped and a variant choice changed in --help.
#
#   man_page_check_test.py TRASOL_CLI MAN_PAGE
import copy, os, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from help_matches_man_page import differences, read_help, read_man_page

cli, man_page = sys.argv[1:]
help_side = read_help(cli)
with open(man_page, encoding="utf-8") as page:
    text = page.read()
changed = text.replace(".B \\-\\-csv\n", ".B \\-\\-tsv\n").replace('.BR a " [m]"', '.BR a " [mm]"')
assert changed.count("tsv") == 1 and changed.count("[mm]") == 1, "the man page no longer has the lines changed here"
with tempfile.NamedTemporaryFile("w", suffix=".1", encoding="utf-8", delete=False) as changed_page:
    changed_page.write(changed)

found = differences(help_side, read_man_page(changed_page.name))
os.unlink(changed_page.name)
assert "option --csv only in --help" in found, found
assert "option --tsv only in the man page" in found, found
assert [line for line in found if line.startswith("exercise 6:") and "'mm'" in line], found
assert len(found) == 3, found

options, exercises = copy.deepcopy(help_side)
del exercises[2]["inputs"][-1]
exercises[5]["variants"] = "1 to 3"
found = differences((options, exercises), read_man_page(man_page))
assert [line.split(":")[0] for line in found] == ["exercise 2", "exercise 5"], found
print("the check sees each change")
