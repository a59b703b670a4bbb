#!/usr/bin/env bash
# The Debian package as a user's machine gets it: built by CPack from this
# build, unpacked with dpkg-deb -x into a temporary folder and checked there,
# with nothing taken from the build tree. The programs run and compute; the
# desktop entry, the metainfo, the scenario file type, the icons, the manual
# pages and the completion are checked with their own tools against what the
# programs' --help says; the package itself with lintian (no errors).
#
#   PackageTest.sh CPACK_CONFIG VERSION APP_ID
set -euo pipefail
config=$1 version=$2 app_id=$3
build=$(cd "$(dirname "$config")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
contains_line() { grep -qxF -- "$1" <<<"$2"; }
empty() { [ -z "$1" ] || { printf '%s\n' "$1"; false; }; }

# Build and unpack.
if ! cpack --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb="$work/out/absentia_${version}_amd64.deb"
check "the package is named absentia_${version}_amd64.deb" test -f "$deb"
root="$work/root"
dpkg-deb -x "$deb" "$root"
echo "Files:"
(cd "$root" && find . -type f | sort)

# Its dependencies: the libraries the programs link, as dpkg-shlibdeps found them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depended=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *([^ ]+).*/\1/')
for library in libc6 libstdc++6 libqt6widgets6 libqt6charts6; do
    check "Depends names $library" contains_line "$library" "$depended"
done

# The programs, from the unpacked folder, in an empty environment.
bin="$root/usr/bin"
run() { (cd "$work" && env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"); }
runs() { run "$@" >/dev/null </dev/null; }
check "absentia-cli --version" test "$(run "$bin/absentia-cli" --version)" = "absentia-cli $version"
check "absentia --version, without a display" test "$(run "$bin/absentia" --version)" = "absentia $version"

# A perfect test in an infinite population: the sample is the smallest n with
# (1 - 0.05)^n <= 0.05, counted here, and the cut-point 0.
expected_n=$(awk 'BEGIN { n = 1; while (0.95 ^ n > 0.05) n++; print n }')
result=$(run "$bin/absentia-cli" sample-size --sens 100 --spec 100 --prev 5 --pop 100000 --json |
    grep -o '"result":{[^}]*}')
check "sample-size finds n = $expected_n, c = 0" \
    grep -q "\"sample_size\":$expected_n,\"cutpoint\":0," <<<"$result"

no_runpath() { ! readelf -d "$1" | grep -qE '\((RPATH|RUNPATH)\)'; }
for program in absentia absentia-cli; do
    check "$program has no RPATH or RUNPATH" no_runpath "$bin/$program"
done
check "no installed file names the build tree" empty "$(grep -rlF "$build" "$root" || true)"

# The desktop entry, the metainfo, the scenario file type and the icons.
share="$root/usr/share"
desktop="$share/applications/$app_id.desktop"
check "desktop-file-validate" empty "$(desktop-file-validate "$desktop" 2>&1)"
check "the entry starts absentia with the file opened" grep -qx 'Exec=absentia %f' "$desktop"
check "the entry opens application/x-absentia" grep -qE '^MimeType=(.*;)?application/x-absentia;' "$desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
check "appstreamcli validate-tree" appstreamcli validate-tree --no-net "$root"

mkdir -p "$work/mime/packages"
cp "$share/mime/packages/absentia.xml" "$work/mime/packages/"
check "update-mime-database takes the type" empty "$(XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1)"
check "*.absentia is application/x-absentia" grep -qE '^[0-9]+:application/x-absentia:\*\.absentia$' "$work/mime/globs2"

icon_name=$(sed -n 's/^Icon=//p' "$desktop")
sizes=0
for icon in "$share"/icons/hicolor/*x*/apps/"$icon_name".png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    check "icon $size is a PNG of $size" grep -q "PNG image data, ${size%x*} x ${size#*x}," <<<"$(file "$icon")"
    sizes=$((sizes + 1))
done
check "the icon comes in at least 4 sizes, 48x48 among them" \
    test "$sizes" -ge 4 -a -f "$share/icons/hicolor/48x48/apps/$icon_name.png"
check "the scalable icon" test -f "$share/icons/hicolor/scalable/apps/$icon_name.svg"

# The manual pages: no warnings from man, and every subcommand and option that
# --help lists, in the subcommand's own section.
man1="$share/man/man1"
for page in absentia-cli absentia; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$man1/$page.1.gz" 2>&1 >/dev/null)
    check "man -l $page.1: no warnings" empty "$warnings"
done
manpage=$(zcat "$man1/absentia-cli.1.gz")

help=$(run "$bin/absentia-cli" --help)
commands=$(sed -n '/^Subcommands:/,$p' <<<"$help" | awk 'NR > 1 && NF { print $1 }')
check "--help lists subcommands" test -n "$commands"
# The option names at the start of --help's lines: "-h,--help", "--sens TEXT ...".
options_of() { run "$bin/absentia-cli" "$@" --help | sed -nE 's/^ +(-[^ ]+).*/\1/p' | tr ',' '\n'; }
roff() { sed 's/-/\\-/g' <<<"$1"; }
section_of() { awk -v heading=".SS $(roff "$1")" '$0 == heading { on = 1; next } /^\.S[SH] / { on = 0 } on' <<<"$manpage"; }

top_options=$(options_of)
for option in $top_options; do
    check "man page: $option" grep -qF "\\fB$(roff "$option")\\fR" <<<"$manpage"
done
for command in $commands; do
    section=$(section_of "$command")
    check "man page: $command has a section" test -n "$section"
    for option in $(options_of "$command"); do
        check "man page: $command $option" grep -qF "\\fB$(roff "$option")\\fR" <<<"$section"
    done
done

# The examples of the manual page run.
while read -r line; do
    read -ra words <<<"$(sed 's/\\-/-/g' <<<"$line")"
    check "example runs: ${words[*]}" runs "$bin/${words[0]}" "${words[@]:1}"
done < <(sed -n '/^\.EX$/,/^\.EE$/p' <<<"$manpage" | grep -v '^\.E[XE]$')

# The completion: bash reads it, and it offers every subcommand, then every
# option of the subcommand typed, and the values of an option that has a list.
completion="$share/bash-completion/completions/absentia-cli"
check "bash -n on the completion" bash -n "$completion"
offered() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _absentia_cli
             printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
}
words=$(offered absentia-cli "")
for word in $commands $top_options; do
    check "completion offers $word" contains_line "$word" "$words"
done
for command in $commands; do
    words=$(offered absentia-cli "$command" -)
    for option in $(options_of "$command"); do
        check "completion offers $command $option" contains_line "$option" "$words"
    done
done
choices=$(run "$bin/absentia-cli" sample-size --help | sed -nE 's/^ +--formula [A-Z]+:\{([^}]*)\}.*/\1/p' | tr ',' '\n')
check "--help lists the formulas" test -n "$choices"
words=$(offered absentia-cli sample-size --formula "")
for choice in $choices; do
    check "completion offers --formula $choice" contains_line "$choice" "$words"
done

# The package as Debian's checker sees it.
lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || lintian_status=$?
echo "lintian:"
cat "$work/lintian.txt"
check "lintian finds no error" test "$lintian_status" -eq 0

echo "$failures failed"
[ "$failures" -eq 0 ]
