# The project's commands; see README.md. VERBOSE=1 shows the build's own output.
.PHONY: all setup build build-host build-mingw32 test bench run dist clean

MAKEFLAGS += --no-print-directory

all: build

setup:
	@scripts/setup

build-host: setup
	@scripts/build host

build-mingw32: setup
	@scripts/build mingw32

build: build-host build-mingw32

# Every test of both builds; fails when any of them fails. The Windows tests
# start and stop their own display and wine server (a ctest fixture). The long
# run of odd messages (label fuzz) runs on its own: ctest --preset mingw32 -L fuzz.
test: build
	@status=0; \
	ctest --preset host || status=1; \
	ctest --preset mingw32 -LE fuzz || status=1; \
	exit $$status

bench: build
	@scripts/bench

# Velmora itself: on the display, or headless with screenshots (scripts/run).
run: setup
	@scripts/build mingw32 Velmora velmora_tour
	@scripts/run

# The release archive: the release Velmora.exe and README.txt in one zip under
# build/mingw32/, named with the version (dist/CMakeLists.txt).
dist: setup
	@scripts/build mingw32 dist
	@ls -l build/mingw32/Velmora-*.zip

clean:
	rm -rf build
