#!/usr/bin/env bash
# The desktop entry and AppStream data validate, an install puts every file in place, and
# the installed manual page opens with man.
set -euo pipefail
build=$1
src=$2
desktop-file-validate "$src/data/org.example.QWDateCalc.desktop"
appstreamcli validate --no-net "$src/data/org.example.QWDateCalc.metainfo.xml"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/qwdatecalc-cli share/applications/org.example.QWDateCalc.desktop \
         share/metainfo/org.example.QWDateCalc.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.example.QWDateCalc.svg \
         share/icons/hicolor/48x48/apps/org.example.QWDateCalc.png \
         share/man/man1/qwdatecalc-cli.1.gz share/bash-completion/completions/qwdatecalc-cli; do
    [ -f "$prefix/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
if [ -f "$build/src/gui/qwdatecalc" ]; then
    for f in bin/qwdatecalc bin/qwdatecalc-launch; do
        [ -x "$prefix/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
    done
    # The window's page is made from its --help; the start script's page leads to it.
    for name in qwdatecalc qwdatecalc-launch; do
        page=$(MANPATH="$prefix/share/man" MANWIDTH=100 man "$name" 2>&1)
        for text in "qwdatecalc - date differences" "--version" "qwdatecalc-launch" "LC_TIME"; do
            grep -qF -- "$text" <<<"$page" || { echo "manual page of $name lacks: $text" >&2; exit 1; }
        done
    done
fi
for f in copyright changelog.gz; do
    [ -f "$prefix/share/doc/qwdatecalc/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
# The changelog's newest entry is the version being installed (lintian holds the package to it).
version=$("$prefix/bin/qwdatecalc-cli" --version | awk '{print $NF}')
gzip -dc "$prefix/share/doc/qwdatecalc/changelog.gz" | head -1 | grep -qF "qwdatecalc ($version) " ||
    { echo "changelog does not start with version $version" >&2; exit 1; }
grep -q '^Copyright (c) the QW Date Calculator authors$' "$src/LICENSE"
"$prefix/bin/qwdatecalc-cli" --version | grep -q '^QW Date Calculator 3.5.167$'
# man finds the page through the prefix as it finds it under /usr/local after an install.
page=$(MANPATH="$prefix/share/man" MANWIDTH=100 man qwdatecalc-cli 2>&1)
for text in "qwdatecalc-cli - date differences" "EXIT STATUS" "--state" "--ics" "diff"; do
    grep -qF -- "$text" <<<"$page" || { echo "manual page lacks: $text" >&2; exit 1; }
done
echo "install files ok"
