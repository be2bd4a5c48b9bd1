#!/usr/bin/python3
"""Reads a page of months with Python's own HTML parser and writes what a reader is shown, one
line each, tab-separated: the page's lang, then the text of its <title>, of each <h2>, of the
year's line (p.year), of each <th> and of each lunar day (span.lunar), as character references
resolve. Fails on tags that do not close.

    html_texts.py PAGE.html
"""
import html.parser
import sys

VOID = {"meta", "link", "br", "img", "hr", "input", "col", "wbr", "source", "area", "base"}
SHOWN = {"title": "title", "h2": "h2", "th": "th"}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.faults = []
        self.lines = []
        self.reading = None  # the kind of the text being read, and the text so far

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "html":
            self.lines.append(("lang", attributes.get("lang", "")))
        classes = attributes.get("class", "").split()
        kind = SHOWN.get(tag)
        if tag == "p" and "year" in classes:
            kind = "year"
        if tag == "span" and "lunar" in classes:
            kind = "lunar"
        if kind:
            self.reading = [kind, ""]
        if tag not in VOID:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag:
            self.faults.append(f"</{tag}> closes {self.open[-1:] or 'nothing'}")
            return
        self.open.pop()
        if self.reading is not None and tag in ("title", "h2", "th", "p", "span"):
            self.lines.append(tuple(self.reading))
            self.reading = None

    def handle_data(self, data):
        if self.reading is not None:
            self.reading[1] += data


page = Page()
with open(sys.argv[1], encoding="utf-8") as f:
    page.feed(f.read())
page.close()
if page.open:
    page.faults.append(f"left open: {page.open}")
for fault in page.faults[:20]:
    print("fault:", fault, file=sys.stderr)
for kind, text in page.lines:
    sys.stdout.write(f"{kind}\t{text}\n")
sys.exit(1 if page.faults else 0)
