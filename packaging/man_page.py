#!/usr/bin/env python3
"""Writes a program's man page: a template with the page's prose, and the program's own
--help turned into the sections of options, environment, commands, keys and exit status,
so the page lists exactly what the program takes.

    man_page.py PROGRAM TEMPLATE OUT      (the template's line %HELP% becomes the sections)"""
import re
import subprocess
import sys

# --help's block titles and the man page's sections they become.
SECTIONS = {"options": "OPTIONS", "environment": "ENVIRONMENT", "commands": "COMMANDS",
            "keys": "KEYS", "exit status": "EXIT STATUS"}
ENTRY = re.compile(r"^  (\S.*?)(?: {2,}(\S.*))?$")
CONTINUED = re.compile(r"^ {4,}(\S.*)$")


def text(s):
    """Plain text for roff: backslashes and hyphens escaped, no control line."""
    s = s.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + s if s[:1] in (".", "'") else s


def term(s):
    """An option or command with its arguments: the name bold, what follows italic."""
    words = s.split(" ")
    out = "\\fB" + text(words[0]) + "\\fR"
    for w in words[1:]:
        out += " " + ("\\fI" + text(w) + "\\fR" if re.fullmatch(r"[A-Z][A-Z.]*", w) else text(w))
    return out


def convert(help_text):
    lines = help_text.splitlines()
    # The usage line and the summary are the template's synopsis and description.
    i = 0
    while i < len(lines) and lines[i].strip():
        i += 1
    out = []
    paragraph = []

    def flush():
        if paragraph:
            out.append(".PP")
            out.append(text(" ".join(paragraph)))
            paragraph.clear()

    for line in lines[i:]:
        if not line.strip():
            flush()
            continue
        m = re.match(r"^([a-z][a-z ]*?)(?: \((.*)\))?:(.*)$", line)
        if m and m.group(1) in SECTIONS:
            flush()
            out.append('.SH "' + SECTIONS[m.group(1)] + '"')
            rest = " ".join(x for x in (m.group(2), m.group(3).strip()) if x)
            if rest:
                rest = rest[0].upper() + rest[1:]
                paragraph.append(rest if rest.endswith(".") else rest + ".")
            continue
        c = CONTINUED.match(line)
        if c and out and not paragraph:
            out.append(text(c.group(1)))
            continue
        e = ENTRY.match(line)
        if e:
            flush()
            out.append(".TP")
            out.append(term(e.group(1)))
            if e.group(2):
                out.append(text(e.group(2)))
            continue
        paragraph.append(line.strip())
    flush()
    return "\n".join(out)


def main():
    program, template, target = sys.argv[1:4]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True,
                               check=True).stdout
    with open(template) as f:
        page = f.read()
    with open(target, "w") as f:
        f.write(page.replace("%HELP%", convert(help_text)))


if __name__ == "__main__":
    main()
