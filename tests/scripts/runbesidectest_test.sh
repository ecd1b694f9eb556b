#!/usr/bin/env bash
# `make run` on a user's display (an Xvfb of the test's own) and a ctest run
# in the same checkout, without a display: Velmora runs on through the ctest
# run and ends as a user ends it, with a click and Escape. Argument: the
# Windows build's folder.
. "$(dirname "$0")/scripttest.sh"
build=$1

start_display
new_tag run
run_tag=$tag
env DISPLAY="$test_display" VELMORA_TEST_TAG="$tag" "$root/scripts/run" >"$work/run" 2>&1 &
run=$!
wait_until 120 "make run's Velmora to run on the test's display" up "$run_tag"

# ctest over the build's own tests, its logs kept in a folder of the test's
# own, apart from those of the ctest that runs this test.
mkdir -p "$work/ctest"
echo "subdirs(\"$build\")" >"$work/ctest/CTestTestfile.cmake"
new_tag ctest
env -u DISPLAY VELMORA_TEST_TAG="$tag" timeout 120 ctest --test-dir "$work/ctest" -R '^resources_tests$' \
  >"$work/ctest.out" 2>&1 || fail "the ctest run failed: $(cat "$work/ctest.out")"
up "$run_tag" >/dev/null || fail "make run's Velmora ended during the ctest run: $(cat "$work/run")"

end_with_escape
wait_until 15 "make run to end on Escape" ended $run
wait $run || fail "make run exited $?: $(cat "$work/run")"
wait_until 10 "the processes of make run to end" nothing_left "$run_tag"
echo "PASS"
