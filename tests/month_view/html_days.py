#!/usr/bin/python3
"""Reads a page of lunar-cal's months with Python's own HTML parser and writes, for every
element that has data-solar, one line: the solar date, the lunar date (or -), the holidays (or
-), the element's classes and the text of the <th> over its column, tab-separated. Fails on a page that is not self-contained: a
script, anything fetched, no lang, tags that do not close, a day given twice.

    html_days.py PAGE.html
"""
import html.parser
import sys

VOID = {"meta", "link", "br", "img", "hr", "input", "col", "wbr", "source", "area", "base"}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.faults = []
        self.days = []
        self.lang = None
        self.doctype = False
        self.headers = []  # the texts of the last table's <th>, left to right
        self.column = 0  # the place of the next <td> in its row
        self.text = None  # the text of the <th> being read

    def handle_decl(self, decl):
        self.doctype = self.doctype or decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "html":
            self.lang = attributes.get("lang")
        if tag in ("script", "iframe", "object", "embed", "link", "img"):
            self.faults.append(f"a <{tag}> element")
        for name, value in attrs:
            if name in ("src", "href") or name.startswith("on"):
                self.faults.append(f"<{tag} {name}={value!r}>")
        if tag == "thead":
            self.headers = []
        if tag == "th":
            self.text = ""
        if tag == "tr":
            self.column = 0
        if tag == "td":
            header = self.headers[self.column] if self.column < len(self.headers) else "-"
            self.column += 1
        if "data-solar" in attributes:
            self.days.append((attributes["data-solar"], attributes.get("data-lunar", "-"),
                              attributes.get("data-holiday", "-"),
                              " ".join(sorted(attributes.get("class", "").split())), header))
        if tag not in VOID:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if tag == "th" and self.text is not None:
            self.headers.append(self.text)
            self.text = None
        if not self.open or self.open[-1] != tag:
            self.faults.append(f"</{tag}> closes {self.open[-1:] or 'nothing'}")
            return
        self.open.pop()

    def handle_data(self, data):
        if self.text is not None:
            self.text += data
        if self.open and self.open[-1] == "style" and ("url(" in data or "@import" in data):
            self.faults.append("the style fetches something")


page = Page()
with open(sys.argv[1], encoding="utf-8") as f:
    page.feed(f.read())
page.close()
if not page.doctype:
    page.faults.append("no <!DOCTYPE html>")
if not page.lang:
    page.faults.append("no lang on <html>")
if page.open:
    page.faults.append(f"left open: {page.open}")
if len({d[0] for d in page.days}) != len(page.days):
    page.faults.append("a day given twice")
for fault in page.faults[:20]:
    print("fault:", fault, file=sys.stderr)
sys.stdout.write(f"lang\t{page.lang}\n")
for day in page.days:
    sys.stdout.write("\t".join(day) + "\n")
sys.exit(1 if page.faults else 0)
