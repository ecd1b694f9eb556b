# The project's commands; see README.md.
.PHONY: all setup build build-host build-mingw32 test bench run clean

all: build

setup:
	@scripts/setup

build-host: setup
	cmake --preset host >/dev/null
	cmake --build --preset host

build-mingw32: setup
	cmake --preset mingw32 >/dev/null
	cmake --build --preset mingw32

build: build-host build-mingw32

# Every test of both builds; fails when any of them fails.
test: build
	@status=0; \
	ctest --preset host || status=1; \
	scripts/wine-session ctest --preset mingw32 || status=1; \
	exit $$status

bench: build
	@scripts/bench

# Velmora itself: on the display, or headless with screenshots (scripts/run).
run: build-mingw32
	@scripts/run

clean:
	rm -rf build
