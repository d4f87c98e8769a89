#!/usr/bin/python3
"""Assembles the browser build's site: the page and its module, the help pages,
the manuals when a native build wrote them, and the whole page as one
self-contained HTML file (styles, scripts and WebAssembly inlined) that opens
from disk."""
import argparse
import pathlib
import re
import shutil
import sys

MANUALS = ("DOCQ482157300.PDF", "TM.QD720.01.PDF", "DOCR6630915.PDF")


def copy_if_changed(src: pathlib.Path, dst: pathlib.Path) -> None:
    if dst.exists() and dst.read_bytes() == src.read_bytes():
        return
    dst.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(src, dst)


def inline_script(text: str) -> str:
    # A script's text may not close the element it sits in.
    return "<script>\n" + text.replace("</script", "<\\/script") + "\n</script>"


def single_file(site: pathlib.Path, module: pathlib.Path) -> str:
    html = (site / "index.html").read_text(encoding="utf-8")

    def style(m: re.Match) -> str:
        css = (site / m.group(1)).read_text(encoding="utf-8")
        return "<style>\n" + css + "\n</style>"

    def script(m: re.Match) -> str:
        name = m.group(1)
        if name == "qd720-web.js":
            return inline_script((module / "qd720-web-single.js").read_text(encoding="utf-8"))
        return inline_script((site / name).read_text(encoding="utf-8"))

    html = re.sub(r'<link rel="stylesheet" href="([\w.-]+\.css)">', lambda m: style(m), html)
    html = re.sub(r'<script src="([\w.-]+\.js)"></script>', lambda m: script(m), html)
    return html


def main() -> int:
    p = argparse.ArgumentParser()
    p.add_argument("--site", required=True)
    p.add_argument("--module", required=True)
    p.add_argument("--help-pages", required=True)
    p.add_argument("--docs", default="")
    p.add_argument("--out", required=True)
    a = p.parse_args()
    site, module, out = pathlib.Path(a.site), pathlib.Path(a.module), pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    if not (site / "index.html").exists():
        print(f"assemble_site: no page in {site}", file=sys.stderr)
        return 1
    for f in site.iterdir():
        if f.is_file():
            copy_if_changed(f, out / f.name)
    for name in ("qd720-web.js", "qd720-web.wasm"):
        copy_if_changed(module / name, out / name)
    for f in pathlib.Path(a.help_pages).iterdir():
        if f.suffix in (".html", ".css"):
            copy_if_changed(f, out / "help" / f.name)
    missing = []
    for name in MANUALS:
        src = pathlib.Path(a.docs) / name if a.docs else None
        if src and src.exists():
            copy_if_changed(src, out / name)
        elif not (out / name).exists():
            missing.append(name)
    if missing:
        print("assemble_site: no manuals copied (" + ", ".join(missing) +
              "); build the native documents and pass QD720_DOCS_DIR", file=sys.stderr)
    (out / "qd720-simulator.html").write_text(single_file(site, module), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
