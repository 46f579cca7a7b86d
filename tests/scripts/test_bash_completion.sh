#!/usr/bin/env bash
# The bash completion offers what the program accepts: commands, the options of the command
# on the line, --unit and --lang values and the state entries, quoted for the shell.
set -euo pipefail
build=$1
src=$2
cli="$build/src/cli/qwdatecalc-cli"
source "$src/data/qwdatecalc-cli.bash-completion"

# complete WORDS...: the replies for the last word, one per line.
complete_line() {
    COMP_WORDS=("$cli" "${@:1}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _qwdatecalc_cli
    printf '%s\n' "${COMPREPLY[@]}"
}

failures=0
expect() {
    local want=$1
    shift
    local got
    got=$(complete_line "$@" | LC_ALL=C sort | tr '\n' ' ')
    if [ "$got" != "$want" ]; then
        echo "completing [$*]: got [$got], want [$want]" >&2
        failures=$((failures + 1))
    fi
}

expect "state-holidays states " st
expect "deadline diff " d
expect "plan " p
expect "--days " plan 2026 --d
expect "--help --hol " holidays --h
expect "--six-day-week --state --sub-days " diff 01.01.2024 --s
expect "Monate months " diff 01.01.2024 --plus 3 --unit m
expect "de " --lang d
expect "--half-months --help " deadline 24.10.2025 --h
expect 'Saarland Sachsen Sachsen-Anhalt Sachsen\ \(+\ Fronleichnam\) ' diff 01.01.2024 --state Sa
expect 'Thüringen Thüringen\ \(+\ Fronleichnahm\) ' state-holidays th
expect '\<All\ uniform\> ' --lang en diff 01.01.2024 --state '<'
expect '\<Alle\ einheitlichen\> ' diff 01.01.2024 --lang de --state '"<'
expect "DE-SH DE-SL DE-SN DE-SN-FL DE-ST " diff 01.01.2024 --law --state de-s
expect "DE-TH DE-TH-FL " state-holidays --law DE-T
# deadline always counts by state law, so its --state offers the codes.
expect "DE-TH DE-TH-FL " deadline 24.10.2025 --days 3 --state DE-T
expect "--lang --law " states --la
expect "--week --workdays " diff 01.01.2024 --w
expect "--only-within " plan 2026 --o
expect "utf-8 " holidays 2026 --encoding u
expect "--ics " state-holidays BY --law --i
[ "$failures" -eq 0 ]
echo "bash completion ok"
