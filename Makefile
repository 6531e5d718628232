# Entry points: `make run` plays the game, `make test` runs every test.
# Each sets up the machine first (scripts/setup.sh installs what is missing).

BUILD ?= build
# Extra cache settings for a new build folder (CMAKE_ARGS=-DGAME_LINE_TABLES=OFF).
CMAKE_ARGS ?=
JOBS  ?= $(shell nproc)
# With a display the game opens its window and runs until it is closed;
# without one it runs headless for 10 s.
ifneq ($(DISPLAY)$(WAYLAND_DISPLAY),)
ARGS  ?=
PLAY_ARGS ?= --window
else
ARGS  ?= --seconds 10
PLAY_ARGS ?= --headless
endif
GAME  := $(BUILD)/apps/game/game

.PHONY: all setup configure build run play autoplay test bench fuzz asan clean

all: build

setup:
	@scripts/setup.sh

configure: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs; `make test` and `make bench` build the rest.
# The local backend server runs beside the game and stops after it.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target game backend bundles
	@apps/backend/run_with_backend.sh $(BUILD) $(GAME) $(ARGS)

# The local backend server alone, until Ctrl+C (BACKEND_ARGS="--help" for options),
# on the data `make run` gives it: beside the game's data folder (ARGS="--data DIR"
# names another), so a clean build keeps the accounts.
BACKEND_ARGS ?= --port 8640
BACKEND_DATA = $(shell apps/backend/backend_data.sh $(ARGS))
.PHONY: backend
backend: configure
	@cmake --build $(BUILD) -j $(JOBS) --target backend
	@mkdir -p "$(BACKEND_DATA)"
	$(BUILD)/apps/backend/backend --db "$(BACKEND_DATA)/backend.sqlite" --content-dir content/remote $(BACKEND_ARGS)

# A level played on the assembled game: in a window by hand where a display
# is present, else headless with the test harness tapping (PLAY_ARGS=--headless
# for that with a display too). By default the player's current level, from
# the save in the game's data folder (copied, not changed); LEVEL=n the
# shipped level_<n>.json, or LEVEL=path/level_<n>.json with its
# Level<n>Settings.json beside it (see README, "Playing a level headless").
LEVEL ?=
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target play
	$(BUILD)/apps/play/play $(PLAY_ARGS) $(if $(LEVEL),"$(LEVEL)")

# The autoplay bot plays every shipped level from the menu, headless at its
# own speeds, with the local server beside it as in `make run` (its reports
# go to the server's /report); a line per level and the report session, and
# exit status 0 when all were won (1 a level given up, 4 the game did not load).
# AUTOPLAY_CHECK=1 then reads the session back from the server (CI does).
AUTOPLAY_CHECK ?=
autoplay: configure
	@cmake --build $(BUILD) -j $(JOBS) --target game backend bundles
	@$(if $(AUTOPLAY_CHECK),AFTER_GAME=apps/game/autoplay_check.py) apps/backend/run_with_backend.sh $(BUILD) $(GAME) --autoplay

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

bench: build
	$(BUILD)/bench/game_bench

# The parsers' libFuzzer targets, built with clang (address and undefined-
# behaviour sanitizers) in their own folder and run FUZZ_SECONDS each (see
# README, "Fuzzing"). FUZZ_TESTS=<test program> builds that program in the
# same folder too and runs its tests there first, under the same sanitizers:
# CI's one clang build serves both.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 10
FUZZ_TESTS   ?=
empty :=
space := $(empty) $(empty)
fuzz:
	@scripts/setup.sh fuzz
	@grep -qs '^GAME_BUILD_TESTS:BOOL=ON' $(FUZZ_BUILD)/CMakeCache.txt || cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=ON -DGAME_BUILD_BENCH=OFF $(CMAKE_ARGS)
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets $(FUZZ_TESTS)
ifneq ($(FUZZ_TESTS),)
	@cd $(FUZZ_BUILD) && ASAN_OPTIONS=$(ASAN_OPTIONS) UBSAN_OPTIONS=$(UBSAN_OPTIONS) ctest -j $(JOBS) --output-on-failure --timeout 600 \
		-L '^($(subst $(space),|,$(strip $(FUZZ_TESTS))))$$'
endif
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# The whole suite built with the address and undefined-behaviour sanitizers
# in its own folder and run there (see README, "Sanitizers"). ASAN_TARGET
# builds one test program only and ASAN_LABEL runs only its tests.
ASAN_BUILD ?= build-asan
ASAN_TARGET ?=
ASAN_LABEL ?=
ASAN_OPTIONS ?= detect_leaks=0
UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
asan: setup
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF
	@cmake --build $(ASAN_BUILD) -j $(JOBS) $(if $(ASAN_TARGET),--target $(ASAN_TARGET))
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=$(ASAN_OPTIONS) UBSAN_OPTIONS=$(UBSAN_OPTIONS) ctest -j $(JOBS) --output-on-failure --timeout 600 $(if $(ASAN_LABEL),-L '^$(ASAN_LABEL)$$')

clean:
	rm -rf $(BUILD)
