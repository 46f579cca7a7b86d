#!/usr/bin/env bash
# The iCalendar file of a year, read back by an independent parser (Python's standard
# library): one event per list row with the row's date, and the same UIDs on a second export.
set -euo pipefail
build=$1
cli="$build/src/cli/qwdatecalc-cli"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$cli" holidays 2024 --lang de --today 01.06.2024 --ics "$dir/a.ics" > "$dir/list.txt"
"$cli" holidays 2024 --lang de --ics "$dir/b.ics" > /dev/null
python3 - "$dir" <<'PY'
import sys, pathlib
d = pathlib.Path(sys.argv[1])

def events(path):
    raw = path.read_bytes()
    assert b"\n" not in raw.replace(b"\r\n", b""), "bare line feed"
    text = raw.decode("utf-8")
    physical = text.split("\r\n")
    assert physical[-1] == "", "file ends with CRLF"
    assert all(len(l.encode("utf-8")) <= 75 for l in physical), "line longer than 75 octets"
    lines = []
    for l in physical[:-1]:
        if l.startswith(" "):
            lines[-1] += l[1:]
        else:
            lines.append(l)
    assert lines[0] == "BEGIN:VCALENDAR" and lines[-1] == "END:VCALENDAR"
    assert "VERSION:2.0" in lines
    out, cur = [], None
    for l in lines:
        if l == "BEGIN:VEVENT":
            cur = {}
        elif l == "END:VEVENT":
            out.append(cur)
            cur = None
        elif cur is not None:
            name, _, value = l.partition(":")
            cur[name.split(";")[0]] = value
    return out

a = events(d / "a.ics")
b = events(d / "b.ics")
rows = [l.split("\t") for l in (d / "list.txt").read_text(encoding="utf-8").splitlines()]
assert len(a) == len(rows) == len(b), (len(a), len(rows), len(b))
for event, row in zip(a, rows):
    day, month, year = row[0].split(".")
    assert event["DTSTART"] == year + month + day, (event, row)
    assert event["SUMMARY"].replace("\\,", ",").replace("\\;", ";") == row[2], (event, row)
assert a[0]["DTSTAMP"] == "20240601T000000Z"
assert [e["UID"] for e in a] == [e["UID"] for e in b], "UIDs change between exports"
print(f"{len(a)} events ok")
PY
