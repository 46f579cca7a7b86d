#!/usr/bin/python3
"""Meets the desktop program the way a screen reader does: through the accessibility bus.

    walk_tree.py PROGRAM

Starts PROGRAM (the environment is the caller's: display, session bus, settings folder),
waits until it is on the bus, then checks:
  - on the date-difference tab every control that takes the focus has a name, and no two
    share one;
  - Tab from the start date reaches the copy button of the result;
  - on the calendar tab the days are table cells named with their dates, and moving the day
    with the arrow keys announces the focus on the new day.
Prints what it found; exit status 0 when every check holds.
"""

import datetime
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0  # seconds for any one thing to happen
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def pump():
    """Lets the events of the bus arrive."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(find, what):
    """Polls find() until it returns something; None after the timeout."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        try:
            found = find()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.05)
    print("     (gave up waiting for %s)" % what)
    return None


def long_date(day):
    return "%s, %02d. %s %d" % (WEEKDAYS[day.weekday()], day.day, MONTHS[day.month - 1], day.year)


def has(node, state):
    return node.getState().contains(state)


def nodes(root, keep):
    """Showing descendants of root for which keep() holds; tables are not walked into (they
    may hold millions of cells)."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            if not has(node, pyatspi.STATE_SHOWING):
                continue
            if keep(node):
                found.append(node)
            if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
                continue
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return found


def focused_in(root):
    hits = nodes(root, lambda n: has(n, pyatspi.STATE_FOCUSED))
    return hits[-1] if hits else None


def press(key):
    subprocess.run(["xdotool", "key", key], check=True)


def describe(node):
    return "[%s] %r" % (node.getRoleName(), node.name)


def main():
    program = sys.argv[1]
    # The accessibility bus and its registry are started on first use; the program finds
    # them reliably only when they are up before it starts.
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.childCount  # pylint: disable=pointless-statement
    process = subprocess.Popen([program])
    try:
        run(process, desktop)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


def run(process, desktop):

    def our_window():
        for app in desktop:
            if app is None or app.get_process_id() != process.pid:
                continue
            for window in app:
                if window is not None and has(window, pyatspi.STATE_SHOWING):
                    return window
        return None

    window = wait_for(our_window, "the main window on the bus")
    if not check(window is not None, "the program is on the accessibility bus"):
        return
    # Keys go to the window with the X input focus; there is no window manager to give it.
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                          str(process.pid)], capture_output=True, text=True).stdout.split()
    for window_id in ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], capture_output=True)
    start = wait_for(lambda: focused_in(window), "the focus in the window")
    if not check(start is not None, "a control has the focus after start-up"):
        return
    print("     focus after start-up: %s" % describe(start))

    # (a) The controls of the difference tab have names, and distinct ones.
    # The tabs are named by their pages' titles; a focusable filler (the tab widget) hands
    # the focus on to its tab bar and is never read out itself.
    controls = nodes(window, lambda n: has(n, pyatspi.STATE_FOCUSABLE) and n.getRole() not in (
        pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_FILLER))
    check(len(controls) > 10, "the difference tab shows its controls (%d)" % len(controls))
    unnamed = [describe(n) for n in controls if not n.name.strip()]
    check(not unnamed, "every focusable control has a name" +
          ("; unnamed: " + ", ".join(unnamed) if unnamed else ""))
    names = [n.name for n in controls if n.name.strip()]
    twice = sorted({name for name in names if names.count(name) > 1})
    check(not twice, "no two controls share a name" +
          ("; shared: " + ", ".join(twice) if twice else ""))

    # (b) Tab from the start date reaches the copy button.
    check(start.getRole() == pyatspi.ROLE_TEXT, "the start date has the focus after start-up")
    seen = [start.name]
    current = start
    reached = False
    for _ in range(60):
        before = current
        press("Tab")
        current = wait_for(lambda: (lambda f: f if f is not None and f != before else None)(
            focused_in(window)), "the focus to move on Tab")
        if current is None:
            break
        seen.append(current.name)
        if current.name == "zur Zwischenablage" and current.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            reached = True
            break
        if current == start:
            break
    check(reached, "Tab from the start date reaches the copy button: " + " > ".join(seen))

    # (c) The calendar's days are cells named with their dates.
    tabs = nodes(window, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == "Kalender")
    if not check(len(tabs) == 1, "the calendar tab is there"):
        return
    action = tabs[0].queryAction()
    action.doAction(0)

    def calendar():
        hits = nodes(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == "Kalender")
        return hits[0] if hits else None

    table = wait_for(calendar, "the calendar table")
    if not check(table is not None, "the calendar is a table named \"Kalender\""):
        return
    grid = table.queryTable()
    check(grid.nColumns == 7 and grid.nRows >= 4,
          "the calendar has 7 columns and %d rows of weeks" % grid.nRows)
    # The clock may pass midnight while this runs.
    first_day = datetime.date.today()
    cell_names = [grid.getAccessibleAt(r, c).name for r in range(grid.nRows) for c in range(7)]
    days = sorted({first_day, datetime.date.today()})
    today = next((n for n in cell_names if any(n.startswith(long_date(d)) for d in days)), None)
    check(today is not None, "today's cell is named with its date: %r" % today)
    focused_cell = wait_for(lambda: focused_cell_of(grid), "the focused day")
    check(focused_cell is not None and focused_cell.name == today,
          "the calendar's focused day is today: %r" % (focused_cell.name if focused_cell else None))

    # Right moves the day on; the screen reader hears of the focus on the next day.
    announced = []

    def on_focus(event):
        if event.detail1 == 1:
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        pump()
        press("Right")
        wanted = [long_date(d + datetime.timedelta(days=1)) for d in days]
        heard = wait_for(lambda: next((n for n in announced
                                       if any(n.startswith(w) for w in wanted)), None),
                         "the focus announcement of the next day")
        check(heard is not None, "Right announces the next day: %r (heard %r)" % (heard, announced))
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


def focused_cell_of(grid):
    for r in range(grid.nRows):
        for c in range(grid.nColumns):
            cell = grid.getAccessibleAt(r, c)
            if cell is not None and has(cell, pyatspi.STATE_FOCUSED):
                return cell
    return None


if __name__ == "__main__":
    sys.exit(main())
