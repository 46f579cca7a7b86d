#!/usr/bin/env bash
# The menu entry's start script gives the program German date settings under any locale
# and leaves the language of the texts as the user's settings make it.
set -euo pipefail
src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$src/data/qwdatecalc-launch" "$dir/"
# A stand-in beside the script shows the environment and the arguments it is given.
cat >"$dir/qwdatecalc" <<'STUB'
#!/bin/sh
printf '%s\n' "LC_ALL=${LC_ALL-unset} LC_TIME=${LC_TIME-unset} LANG=${LANG-unset}" \
    "LC_MESSAGES=${LC_MESSAGES-unset} LC_NUMERIC=${LC_NUMERIC-unset} LANGUAGE=${LANGUAGE-unset}"
for a in "$@"; do printf '[%s]' "$a"; done
echo
STUB
chmod +x "$dir/qwdatecalc"

fails=0
check() {  # name, expected output, environment...
    local name=$1 expected=$2
    shift 2
    local got
    got=$(env -i PATH=/usr/bin:/bin "$@" sh "$dir/qwdatecalc-launch" 'a b' c)
    if [ "$got" != "$expected" ]; then
        printf '%s:\n got: %s\nwant: %s\n' "$name" "$got" "$expected" >&2
        fails=1
    fi
}
D=de_DE.UTF-8
check "LC_ALL English becomes the language, dates German" \
    "LC_ALL=unset LC_TIME=$D LANG=en_US.UTF-8
LC_MESSAGES=unset LC_NUMERIC=unset LANGUAGE=unset
[a b][c]" LC_ALL=en_US.UTF-8 LANG=de_DE.UTF-8 LC_MESSAGES=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8
check "LC_ALL German stays German" \
    "LC_ALL=unset LC_TIME=$D LANG=de_AT.UTF-8
LC_MESSAGES=unset LC_NUMERIC=unset LANGUAGE=unset
[a b][c]" LC_ALL=de_AT.UTF-8 LANG=en_US.UTF-8
check "without LC_ALL only LC_TIME changes" \
    "LC_ALL=unset LC_TIME=$D LANG=fr_FR.UTF-8
LC_MESSAGES=en_GB.UTF-8 LC_NUMERIC=fr_FR.UTF-8 LANGUAGE=en_GB:fr
[a b][c]" LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8 LC_TIME=en_US.UTF-8 LC_NUMERIC=fr_FR.UTF-8 \
    LANGUAGE=en_GB:fr
check "an empty LC_ALL counts as unset" \
    "LC_ALL= LC_TIME=$D LANG=en_US.UTF-8
LC_MESSAGES=unset LC_NUMERIC=unset LANGUAGE=unset
[a b][c]" LC_ALL= LANG=en_US.UTF-8
check "no locale at all" \
    "LC_ALL=unset LC_TIME=$D LANG=unset
LC_MESSAGES=unset LC_NUMERIC=unset LANGUAGE=unset
[a b][c]"
[ $fails -eq 0 ]
# The menu entry starts the script, not env.
grep -qx 'Exec=qwdatecalc-launch' "$src/data/org.example.QWDateCalc.desktop"
echo "launch script ok"
