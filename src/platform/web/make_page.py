#!/usr/bin/env python3
"""Makes the browser edition's one HTML file: the page around the program, its style sheet and the
program's script (emscripten's output, the WebAssembly inside it), with a Content-Security-Policy that
allows exactly this style sheet and this script and nothing from anywhere else.

    make_page.py <shell.html> <style.css> <program.js> <out.html>
"""

import base64
import hashlib
import sys


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def main():
    shell_path, style_path, script_path, out_path = sys.argv[1:5]
    with open(shell_path, encoding="utf-8") as f:
        shell = f.read()
    with open(style_path, encoding="utf-8") as f:
        style = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    # The page's text between the tags must be exactly what is hashed.
    if "</script" in script.lower() or "</style" in style.lower():
        sys.exit("make_page.py: a closing tag inside the script or the style sheet")
    page = (shell.replace("{{SCRIPT_HASH}}", source_hash(script))
                 .replace("{{STYLE_HASH}}", source_hash(style))
                 .replace("{{STYLE}}", style)
                 .replace("{{SCRIPT}}", script))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
