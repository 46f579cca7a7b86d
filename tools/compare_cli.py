#!/usr/bin/env python3
"""Runs two builds of qwdatecalc-cli over the same few thousand mixed command lines and
reports every difference in standard output, standard error, exit status and written files.

A refactoring that must not change behaviour is checked by comparing the build before it
with the build after it:

    tools/compare_cli.py OLD_BINARY NEW_BINARY [--cases N] [--seed S] [--jobs J]

Exit status 0 when both builds agree on every case, 1 otherwise. The cases come from a
fixed seed, so two runs compare the same command lines.
"""

import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

STATES = [
    "<Alle einheitlichen>", "<All uniform>", "Baden-Württemberg", "Bayern",
    "Bayern (+ Mariä Himmelfahrt)", "Berlin", "Brandenburg", "Bremen", "Hamburg", "Hessen",
    "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Rheinland Pfalz",
    "Saarland", "Sachsen", "Sachsen (+ Fronleichnam)", "Sachsen-Anhalt", "Schleswig-Holstein",
    "Thüringen", "Thüringen (+ Fronleichnahm)",
]
ODD_STATES = ["berlin", "Atlantis", "", " Berlin", "Bayern (+ Mariä Himmelfahrt) "]
LAW_PLACES = ["DE", "DE-BY", "BY", "by", "DE-HH", "Hamburg", "Sachsen", "DE-SN", "DE-TH",
              "Augsburg", "DE-XX", ""]
UNITS = ["Tage", "Wochen", "Monate", "Jahre", "days", "weeks", "months", "years", "TAGE",
         "Days", "fortnights", ""]
LANG_ENVS = [None, "de_DE.UTF-8", "en_US.UTF-8", "C", "de"]


def date_text(rnd, lo=100, hi=9999):
    year = rnd.choice([rnd.randint(lo, hi), rnd.randint(1900, 2100), rnd.randint(1990, 2030)])
    month = rnd.randint(1, 12)
    day = rnd.randint(1, 31 if rnd.random() < 0.2 else 28)
    return f"{day:02d}.{month:02d}.{year:04d}"


def odd_date(rnd):
    return rnd.choice(["31.02.2023", "29.02.2023", "29.02.2024", "00.01.2020", "1.1.2020",
                       "01.01.0099", "31.12.9999", "01.01.0100", "01.13.2020", "abc", "",
                       "01.01.10000", "2020-01-01", " 01.01.2020", "01.01.2020 "])


def near_date(rnd, start, span):
    day, month, year = (int(x) for x in start.split("."))
    delta = rnd.randint(-span, span)
    # A rough calendar walk is enough: the date only has to be near and valid.
    year_day = (month - 1) * 28 + min(day, 28) + delta
    year += year_day // 336
    year_day %= 336
    year = min(max(year, 100), 9999)
    return f"{(year_day % 28) + 1:02d}.{(year_day // 28) + 1:02d}.{year:04d}"


def lang_args(rnd):
    choice = rnd.random()
    if choice < 0.4:
        return ["--lang", "de"]
    if choice < 0.8:
        return ["--lang", "en"]
    if choice < 0.85:
        return ["--lang", "fr"]
    return []


def today_args(rnd):
    if rnd.random() < 0.1:
        return ["--today", rnd.choice(["31.12.9999", "01.01.0100", "29.02.2024", "junk"])]
    return ["--today", date_text(rnd, 1900, 2100)]


def diff_case(rnd):
    start = date_text(rnd) if rnd.random() > 0.05 else odd_date(rnd)
    args = ["diff", start]
    mode = rnd.random()
    short = rnd.random() < 0.6
    if mode < 0.6:
        if rnd.random() < 0.05:
            args.append(odd_date(rnd))
        elif short and start.count(".") == 2 and start[:2].isdigit() and len(start) == 10:
            args.append(near_date(rnd, start, 400))
        else:
            args.append(date_text(rnd))
    else:
        option = "--plus" if mode < 0.8 else "--minus"
        count = rnd.choice([str(rnd.randint(0, 400)), str(rnd.randint(0, 40)), "0", "-3",
                            "1e3", "abc", "99999999999", "12", " 12", "12 ", "",
                            str(rnd.randint(0, 4000)), str(rnd.randint(0, 40000)), "2147483647",
                            "2147483648", "32767", "32768"])
        args += [option, count]
        short = True
    if rnd.random() < 0.4:
        args += ["--unit", rnd.choice(UNITS)]
    for flag, chance in [("--workdays", 0.25), ("--six-day-week", 0.2), ("--exclude-start", 0.2),
                         ("--count-saturday-holidays", 0.2), ("--count-sunday-holidays", 0.2),
                         ("--history", 0.25), ("--json", 0.4)]:
        if rnd.random() < chance:
            args.append(flag)
    if rnd.random() < 0.2:
        args += ["--sub-days", rnd.choice(["0", "1", "5", "30", "x", "-1", " 3", "", "2 Tage",
                                           str(rnd.randint(0, 800)), "99999999999",
                                           "2147483647"])]
    if rnd.random() < 0.25:
        args.append("--law")
        if rnd.random() < 0.7:
            args += ["--state", rnd.choice(LAW_PLACES if rnd.random() < 0.7 else STATES)]
    elif rnd.random() < 0.6:
        args += ["--state", rnd.choice(STATES if rnd.random() < 0.9 else ODD_STATES)]
    if short and rnd.random() < 0.3:
        args.append("--overview")
    return args


def holidays_case(rnd):
    year = rnd.choice([str(rnd.randint(100, 9999)), str(rnd.randint(1950, 2050)), "100", "9999",
                       "99", "10000", "0", "-5", "2024x", "", "02024", "1582", "1583", "2000"])
    args = ["holidays", year]
    if rnd.random() < 0.4:
        args.append("--json")
    for option, name in [("--hol", "list.hol"), ("--txt", "list.txt"), ("--ics", "list.ics")]:
        if rnd.random() < 0.3:
            args += [option, name]
    if rnd.random() < 0.03:
        args += ["--txt", "missing-folder/list.txt"]
    return args + today_args(rnd)


def info_case(rnd):
    date = date_text(rnd) if rnd.random() > 0.1 else odd_date(rnd)
    args = ["info", date]
    if rnd.random() < 0.5:
        args.append("--json")
    return args


def deadline_case(rnd):
    date = date_text(rnd, 1900, 2100) if rnd.random() > 0.05 else odd_date(rnd)
    args = ["deadline", date]
    if rnd.random() < 0.15:
        args += ["--preset", rnd.choice(["berufung", "widerspruch", "nonsense"])]
    else:
        unit = rnd.choice(["--days", "--weeks", "--months", "--years", "--half-months",
                           "--months-and-a-half"])
        args += [unit, rnd.choice([str(rnd.randint(0, 40)), "1", "x", ""])]
    for flag, chance in [("--beginning", 0.15), ("--posted", 0.1), ("--before", 0.1),
                         ("--year-end", 0.05), ("--no-shift", 0.1), ("--json", 0.4)]:
        if rnd.random() < chance:
            args.append(flag)
    if rnd.random() < 0.4:
        args += ["--state", rnd.choice(LAW_PLACES)]
    if rnd.random() < 0.2:
        args += ["--reminder-days", rnd.choice(["0", "7", "14", "x"])]
    return args


def plan_case(rnd):
    args = ["plan", rnd.choice([str(rnd.randint(1950, 2050)), "100", "9999", "0", "x"]),
            "--days", rnd.choice([str(rnd.randint(0, 60)), "61", "x"])]
    if rnd.random() < 0.3:
        args.append("--law")
        if rnd.random() < 0.7:
            args += ["--state", rnd.choice(LAW_PLACES)]
    elif rnd.random() < 0.5:
        args += ["--state", rnd.choice(STATES)]
    if rnd.random() < 0.4:
        args.append("--json")
    return args


def state_holidays_case(rnd):
    state = rnd.choice(STATES if rnd.random() < 0.9 else ODD_STATES)
    args = ["state-holidays", state]
    if rnd.random() < 0.5:
        args.append("--json")
    return args + today_args(rnd)


FIXED_CASES = [
    [], ["--help"], ["--version"], ["--help-all"], ["diff", "--help"], ["holidays", "--help"],
    ["info", "--help"], ["states", "--help"], ["state-holidays", "--help"], ["bogus"],
    ["--lang"], ["--lang", "en", "diff"], ["diff", "01.01.2020"], ["states", "extra"],
    ["diff", "01.01.2020", "02.01.2020", "--plus", "3"], ["holidays"], ["info"],
    ["state-holidays"], ["--today", "bad", "states"],
]


def make_cases(count, seed):
    rnd = random.Random(seed)
    cases = []
    for args in FIXED_CASES:
        for env in LANG_ENVS:
            cases.append((args, env))
    for state in STATES:
        for lang in (["--lang", "de"], ["--lang", "en"]):
            cases.append((["state-holidays", state, "--today", "15.06.2024"] + lang, None))
            cases.append((["state-holidays", state, "--json", "--today", "01.01.2021"] + lang,
                          None))
            cases.append((["diff", "01.01.2024", "31.12.2024", "--state", state, "--json"] + lang,
                          None))
    for lang in (["--lang", "de"], ["--lang", "en"]):
        cases.append((["states"] + lang, None))
    makers = [(diff_case, 0.55), (holidays_case, 0.1), (info_case, 0.1),
              (state_holidays_case, 0.1), (deadline_case, 0.08), (plan_case, 0.04),
              (lambda r: ["states"] + (["--law"] if r.random() < 0.5 else []), 0.03)]
    while len(cases) < count:
        pick = rnd.random()
        for maker, weight in makers:
            if pick < weight:
                break
            pick -= weight
        args = maker(rnd)
        env = rnd.choice(LANG_ENVS)
        language = lang_args(rnd)
        # The common options may stand before or after the command.
        args = language + args if rnd.random() < 0.5 else args + language
        cases.append((args, env))
    return cases


def run_one(binary, args, lang_env, work_dir):
    env = {key: value for key, value in os.environ.items()
           if key not in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    if lang_env is not None:
        env["LANG"] = lang_env
    os.makedirs(work_dir, exist_ok=True)
    result = subprocess.run([binary] + args, cwd=work_dir, env=env, capture_output=True,
                            timeout=120, check=False)
    files = {}
    for root, _, names in os.walk(work_dir):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as handle:
                files[os.path.relpath(path, work_dir)] = handle.read()
            os.remove(path)
    return result.returncode, result.stdout, result.stderr, files


def compare_case(index, case, old, new, scratch):
    args, lang_env = case
    before = run_one(old, args, lang_env, os.path.join(scratch, f"old-{index}"))
    after = run_one(new, args, lang_env, os.path.join(scratch, f"new-{index}"))
    if before == after:
        return before[0], None
    parts = ["exit status", "stdout", "stderr", "written files"]
    differing = [name for name, a, b in zip(parts, before, after) if a != b]
    return before[0], f"case {index}: LANG={lang_env} {args!r}: differs in {', '.join(differing)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--cases", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=15)
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()
    old, new = os.path.abspath(options.old), os.path.abspath(options.new)
    cases = make_cases(options.cases, options.seed)
    failures = []
    statuses = {}
    with tempfile.TemporaryDirectory(prefix="compare-cli-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            futures = [pool.submit(compare_case, i, case, old, new, scratch)
                       for i, case in enumerate(cases)]
            for future in futures:
                status, message = future.result()
                statuses[status] = statuses.get(status, 0) + 1
                if message:
                    failures.append(message)
    for message in failures[:50]:
        print(message)
    print("exit statuses of the old build: " +
          ", ".join(f"{count} x {status}" for status, count in sorted(statuses.items())))
    print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
