#!/usr/bin/env bash
# Checks scripts/compile-guard.sh with a stand-in compiler that takes a
# chosen amount of memory: the record, the warning, the failure that names
# the unit and its figure, a failing compile's own status, a unity batch.
set -uo pipefail
guard="$(cd "$(dirname "$0")/../.." && pwd)/scripts/compile-guard.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2

# A compiler that holds <MiB> of memory, writes its -o object and exits with
# <status>: fake-cc <MiB> <status> -o <object> -c <source>
cat >fake-cc <<'CC'
#!/usr/bin/env bash
mib=$1 status=$2; shift 2
x=$(head -c "$((mib * 1048576))" /dev/zero | tr '\0' a)
: "${#x}"
[ "$1" = -o ] && : >"$2"
exit "$status"
CC
chmod +x fake-cc
mkdir -p Unity
printf '/* generated */\n\n#include "/src/a/One.cpp"\n#include "/src/a/Two.cpp"\n' >Unity/unity_0_cxx.cxx

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# name | mode | MiB taken | compiler status | limit | expected status | expected stderr
cases=(
  "under the limit|fail|8|0|200|0|"
  "over, warning|warn|48|0|16|0|warning: compile-guard: x.cpp took"
  "over, failing|fail|48|0|16|1|compile-guard: x.cpp took [0-9]+ MiB to compile, over the default limit of 16 MiB"
  "a failing compile|fail|8|3|200|3|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name mode mib cc_status limit want_status want_err <<<"$c"
  rm -f rec x.o err
  ZEMT_COMPILE_GUARD=$mode bash "$guard" rec default "$limit" -- ./fake-cc "$mib" "$cc_status" -o x.o -c x.cpp 2>err
  status=$?
  [ "$status" -eq "$want_status" ] || fail "$name: status $status, expected $want_status ($(cat err))"
  if [ -n "$want_err" ]; then
    grep -Eq "$want_err" err || fail "$name: stderr '$(cat err)' lacks '$want_err'"
  else
    [ ! -s err ] || fail "$name: unexpected stderr '$(cat err)'"
  fi
  # Every measured compile is recorded, with its peak in KiB.
  read -r kib _ obj unit <rec || fail "$name: nothing recorded"
  [ "${obj:-}" = x.o ] && [ "${unit:-}" = x.cpp ] || fail "$name: record '$(cat rec)'"
  [ "${kib:-0}" -ge $((mib * 1024)) ] || fail "$name: recorded ${kib:-} KiB for $mib MiB"
  # A unit failed for its memory leaves no object behind for the next build.
  if [ "$want_status" -eq 1 ] && [ -e x.o ]; then fail "$name: the object was kept"; fi
done

# A unity batch is named with the files it holds.
rm -f rec
ZEMT_COMPILE_GUARD=fail bash "$guard" rec default 16 -- ./fake-cc 48 0 -o u.o -c Unity/unity_0_cxx.cxx 2>err
grep -q 'Unity/unity_0_cxx.cxx(/src/a/One.cpp,/src/a/Two.cpp) took' err || fail "unity: '$(cat err)'"

# The limit can be lowered to try the guard on a real build.
rm -f rec
ZEMT_COMPILE_GUARD=fail ZEMT_COMPILE_LIMIT_MIB=4 bash "$guard" rec default 2000 -- ./fake-cc 24 0 -o x.o -c x.cpp 2>err
[ $? -eq 1 ] && grep -q 'limit of 4 MiB' err || fail "ZEMT_COMPILE_LIMIT_MIB: '$(cat err)'"

[ "$failures" -eq 0 ] && echo "compile guard: all cases pass"
exit $((failures > 0))
