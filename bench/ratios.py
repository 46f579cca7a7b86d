#!/usr/bin/python3
"""Every ratio of the performance targets, measured in one run on this machine.

The measurements take turns round by round (interleaved), so that a change in the machine's
load falls on all of them alike, and every figure is the median over the rounds:

  engine   the whole-range working-day count (every count of the range, with the tab's
           options) against numpy's busday_count with the holiday array and with a prebuilt
           busdaycalendar (both warm), and against the count of one year; the leave plan of
           a year with 60 days against the difference calculation of one year;
  cli      `diff ... --json` over the whole range against one year (wall time, whole
           process) and its peak memory against `--version`;
  overview `diff ... --overview` of the whole range against `cat` of its own output
           (both written to a file);
  export   `holidays 100..9999 --ics --txt --hol` (all three files, staged, synced and
           committed) against `cat` of the same three files into new ones and `sync`, and
           its peak memory against `--version`;
  gui      "Berechnen" over the whole range until the results are painted against one year,
           the overview opened and scrolled to its end for both, and the peak memory after
           the whole range (results painted; then the overview scrolled to its end) against
           the idle program.

Usage: bench/ratios.py [BUILD_DIR] [--rounds N]   (Release build; python3-numpy)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(cmd, stdout=subprocess.DEVNULL, env=None):
    """Runs a process to its end: (wall seconds, peak resident KB, stdout text or None)."""
    capture = stdout == subprocess.PIPE
    start = time.perf_counter()
    process = subprocess.Popen(cmd, stdout=stdout, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read().decode() if capture else None
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"ratios.py: failed ({process.returncode}): {' '.join(cmd)}")
    return elapsed, usage.ru_maxrss, output


def median_of_runs(cmd, runs):
    walls, peaks = [], []
    for _ in range(runs):
        wall, peak, _ = run(cmd)
        walls.append(wall)
        peaks.append(peak)
    return statistics.median(walls), statistics.median(peaks)


def main():
    args = sys.argv[1:]
    rounds = 5
    if "--rounds" in args:
        i = args.index("--rounds")
        rounds = int(args[i + 1])
        del args[i:i + 2]
    build = os.path.abspath(args[0] if args else os.path.join(ROOT, "build"))
    cli = os.path.join(build, "src", "cli", "qwdatecalc-cli")
    engine = os.path.join(build, "bench", "workday_count_bench")
    planner = os.path.join(build, "bench", "planner_bench")
    difference = os.path.join(build, "bench", "difference_bench")
    gui = os.path.join(build, "bench", "gui_bench")
    peer = os.path.join(ROOT, "bench", "numpy_workdays_peer.py")
    whole = [cli, "--lang", "de", "diff", "01.01.0100", "31.12.9999", "--state", "Bayern"]
    year = [cli, "--lang", "de", "diff", "01.01.2024", "31.12.2024", "--state", "Bayern"]
    gui_env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    have_gui = os.access(gui, os.X_OK)

    figures = {}

    def note(key, value):
        figures.setdefault(key, []).append(value)

    counts = {}
    with tempfile.TemporaryDirectory() as tmp:
        overview_file = os.path.join(tmp, "overview.txt")
        copy_file = os.path.join(tmp, "copy.txt")
        for _ in range(rounds):
            # Engine and its peers.
            _, _, out = run([engine, "--benchmark_filter=BM_CountRange(WholeRange|OneYear)Bayern$",
                             "--benchmark_format=json", "--benchmark_min_time=0.2"],
                            stdout=subprocess.PIPE)
            for b in json.loads(out)["benchmarks"]:
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
                key = "engine_whole_us" if "WholeRange" in b["name"] else "engine_year_us"
                note(key, b["real_time"] * scale)
                if "WholeRange" in b["name"]:
                    counts["engine"] = int(b["count"])
            _, _, out = run(["/usr/bin/python3", peer], stdout=subprocess.PIPE)
            numpy = json.loads(out)
            counts["numpy"] = numpy["count"]
            note("numpy_array_us", numpy["holiday_array_seconds"] * 1e6)
            note("numpy_calendar_us", numpy["calendar_seconds"] * 1e6)
            for key, program, name in (("plan_us", planner, "BM_PlanLeaveYearSixtyDays"),
                                       ("diff_year_us", difference,
                                        "BM_CalculateDifferenceOneYear")):
                _, _, out = run([program, f"--benchmark_filter={name}$",
                                 "--benchmark_format=json", "--benchmark_min_time=0.2"],
                                stdout=subprocess.PIPE)
                b = json.loads(out)["benchmarks"][0]
                note(key, b["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]])

            # Whole processes of the command line.
            for label, cmd in (("cli_whole", whole + ["--json"]), ("cli_year", year + ["--json"]),
                               ("cli_version", [cli, "--version"])):
                wall, peak = median_of_runs(cmd, 11)
                note(label + "_ms", wall * 1e3)
                note(label + "_kb", peak)

            # The overview text and cat of it, both into a file.
            with open(overview_file, "wb") as out_file:
                wall, _, _ = run(whole + ["--overview"], stdout=out_file)
            note("overview_ms", wall * 1e3)
            with open(copy_file, "wb") as out_file:
                wall, _, _ = run(["cat", overview_file], stdout=out_file)
            note("cat_ms", wall * 1e3)
            note("overview_mb", os.path.getsize(overview_file) / 1e6)

            # The three files of every year, and the same bytes copied and synced.
            exported = [os.path.join(tmp, "export." + ext) for ext in ("ics", "txt", "hol")]
            copies = [os.path.join(tmp, "copy." + ext) for ext in ("ics", "txt", "hol")]
            wall, peak, _ = run([cli, "--lang", "de", "holidays", "100..9999",
                                 "--ics", exported[0], "--txt", exported[1], "--hol", exported[2]])
            note("export_ms", wall * 1e3)
            note("export_kb", peak)
            for copy in copies:
                if os.path.exists(copy):
                    os.remove(copy)
            wall, _, _ = run(["sh", "-c", 'cat "$1" > "$4" && cat "$2" > "$5" && cat "$3" > "$6"'
                              ' && sync', "sh"] + exported + copies)
            note("copy_sync_ms", wall * 1e3)
            note("export_mb", sum(os.path.getsize(f) for f in exported) / 1e6)

            if have_gui:
                _, _, out = run([gui], stdout=subprocess.PIPE, env=gui_env)
                for line in out.splitlines():
                    key, value = line.split()
                    note("gui_" + key, float(value))
                for mode in ("--idle-memory", "--whole-range-memory"):
                    _, _, out = run([gui, mode], stdout=subprocess.PIPE, env=gui_env)
                    for line in out.splitlines():
                        key, value = line.split()
                        note("gui_" + key, float(value))

    m = {key: statistics.median(values) for key, values in figures.items()}
    if counts.get("engine") != counts.get("numpy"):
        sys.exit(f"ratios.py: the counts differ: {counts}")

    rows = []

    def ratio(label, value, target, ok, detail):
        rows.append((label, f"{value:.2f}", target, "ok" if ok else "MISSED", detail))

    r = m["numpy_array_us"] / m["engine_whole_us"]
    ratio("engine: numpy busday_count (holiday array) / ours", r, ">= 5", r >= 5,
          f"{m['numpy_array_us']:.0f} us / {m['engine_whole_us']:.2f} us, count {counts['engine']}")
    r = m["numpy_calendar_us"] / m["engine_whole_us"]
    ratio("engine: numpy busday_count (busdaycalendar) / ours", r, "-", True,
          f"{m['numpy_calendar_us']:.0f} us / {m['engine_whole_us']:.2f} us")
    r = m["engine_whole_us"] / m["engine_year_us"]
    ratio("engine: whole range / one year", r, "<= 3", r <= 3,
          f"{m['engine_whole_us']:.2f} us / {m['engine_year_us']:.2f} us")
    r = m["plan_us"] / m["diff_year_us"]
    ratio("engine: leave plan of a year, 60 days / one-year difference", r, "-",
          m["plan_us"] < 100e3,
          f"{m['plan_us']:.0f} us (well under 100 ms) / {m['diff_year_us']:.1f} us")
    r = m["cli_whole_ms"] / m["cli_year_ms"]
    ratio("cli: diff --json whole range / one year (wall)", r, "<= 1.3", r <= 1.3,
          f"{m['cli_whole_ms']:.1f} ms / {m['cli_year_ms']:.1f} ms (--version {m['cli_version_ms']:.1f} ms)")
    r = m["cli_whole_kb"] / m["cli_version_kb"]
    ratio("cli: peak memory whole range / --version", r, "<= 1.3", r <= 1.3,
          f"{m['cli_whole_kb'] / 1024:.1f} MB / {m['cli_version_kb'] / 1024:.1f} MB")
    r = m["overview_ms"] / m["cat_ms"]
    ratio("cli: --overview whole range / cat of its output", r, "<= 4", r <= 4,
          f"{m['overview_ms']:.0f} ms / {m['cat_ms']:.0f} ms, {m['overview_mb']:.0f} MB")
    r = m["export_ms"] / m["copy_sync_ms"]
    ratio("cli: holidays --ics --txt --hol whole range / cat + sync", r, "-", True,
          f"{m['export_ms']:.0f} ms / {m['copy_sync_ms']:.0f} ms, {m['export_mb']:.0f} MB")
    r = m["export_kb"] / m["cli_version_kb"]
    ratio("cli: peak memory of that export / --version", r, "<= 1.3", r <= 1.3,
          f"{m['export_kb'] / 1024:.1f} MB / {m['cli_version_kb'] / 1024:.1f} MB")
    if have_gui:
        r = m["gui_calc_whole_range_ms"] / m["gui_calc_one_year_ms"]
        ratio("gui: Berechnen to painted, whole range / one year", r, "<= 3", r <= 3,
              f"{m['gui_calc_whole_range_ms']:.1f} ms / {m['gui_calc_one_year_ms']:.1f} ms")
        r = m["gui_overview_whole_range_ms"] / m["gui_overview_one_year_ms"]
        ratio("gui: overview opened and scrolled to its end, whole / one year", r, "about 1",
              r <= 1.5, f"{m['gui_overview_whole_range_ms']:.1f} ms / {m['gui_overview_one_year_ms']:.1f} ms")
        r = m["gui_peak_whole_range_kb"] / m["gui_peak_idle_kb"]
        ratio("gui: peak memory whole range (results painted) / idle", r, "<= 1.2", r <= 1.2,
              f"{m['gui_peak_whole_range_kb'] / 1024:.1f} MB / {m['gui_peak_idle_kb'] / 1024:.1f} MB")
        r = m["gui_peak_whole_range_overview_kb"] / m["gui_peak_idle_kb"]
        ratio("gui: the same with the overview scrolled to its end / idle", r, "-", True,
              f"{m['gui_peak_whole_range_overview_kb'] / 1024:.1f} MB")

    print(f"{rounds} interleaved rounds, medians; {os.cpu_count()} cores, "
          f"load average {' '.join(open('/proc/loadavg').read().split()[:3])}")
    print(f"| {'ratio':<64} | {'value':>7} | {'target':<8} | {'':<6} | figures")
    print(f"|{'-' * 66}|{'-' * 9}|{'-' * 10}|{'-' * 8}|{'-' * 40}")
    for label, value, target, verdict, detail in rows:
        print(f"| {label:<64} | {value:>7} | {target:<8} | {verdict:<6} | {detail}")
    return 0 if all(row[3] == "ok" for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
