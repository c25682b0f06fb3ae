#!/usr/bin/env python3
"""Writes a script that puts files into the page, for the browser edition's build.

    embed.py pictures <out.js> <id>=<file.svg> ...   var trasolPictures = {"<id>": "<svg markup>", ...};
    embed.py fonts <out.js> <file.ttf>:<weight>:<style> ...
                                                     var trasolFonts = [{"data": "<base64>", "weight": ..., ...}];
"""

import base64
import json
import sys


def pictures(arguments):
    embedded = {}
    for argument in arguments:
        picture, path = argument.split("=", 1)
        with open(path, encoding="utf-8") as svg:
            embedded[picture] = svg.read()
    return "var trasolPictures = " + json.dumps(embedded, ensure_ascii=False) + ";\n"


def fonts(arguments):
    embedded = []
    for argument in arguments:
        path, weight, style = argument.rsplit(":", 2)
        with open(path, "rb") as font:
            data = base64.b64encode(font.read()).decode("ascii")
        embedded.append({"data": data, "weight": weight, "style": style})
    return "var trasolFonts = " + json.dumps(embedded) + ";\n"


def main():
    kind, out, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    script = {"pictures": pictures, "fonts": fonts}[kind](arguments)
    with open(out, "w", encoding="utf-8") as js:
        js.write(script)


if __name__ == "__main__":
    main()
