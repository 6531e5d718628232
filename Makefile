# Entry points: `make run` plays the game, `make test` runs every test.
# Each sets up the machine first (scripts/setup.sh installs what is missing).

BUILD ?= build
JOBS  ?= $(shell nproc)
ARGS  ?= --seconds 10
GAME  := $(BUILD)/apps/game/game

.PHONY: all setup configure build run test bench clean

all: build

setup:
	@scripts/setup.sh

configure: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(GAME) $(ARGS)

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

bench: build
	$(BUILD)/bench/game_bench

clean:
	rm -rf $(BUILD)
