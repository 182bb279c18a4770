#!/usr/bin/env bash
# The bash completion that the build writes: it loads, and it completes the options, the
# switches and nothing after an option that takes a value.
set -u
source "$1" || exit 1
fail=0
check() { # words... -- expected
    local words=() expected
    while [ "$1" != "--" ]; do words+=("$1"); shift; done
    expected=$2
    COMP_WORDS=(Qel "${words[@]}")
    COMP_CWORD=${#words[@]}
    COMPREPLY=()
    _qel 2>/dev/null
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$expected" ]; then
        echo "FAIL: Qel ${words[*]} -> '$got', expected '$expected'"
        fail=1
    fi
}
check --ad -- --add-alarm
check --app -- --append
check --s -- "--sheet --show"
check /O -- /OPEN:
check /m -- ""
check --append "" -- ""
check --sheet "" -- ""
check -h -- -h
[ "$(complete -p Qel)" = "complete -F _qel Qel" ] || { echo "FAIL: not bound to Qel"; fail=1; }
exit $fail
