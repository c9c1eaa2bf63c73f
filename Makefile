# make play: install what is missing, build and start the game.
# make test: install what is missing, build with sanitizers and warnings as errors, run every test,
#   then every fuzz target for FUZZ_SECONDS at once.
JOBS ?= $(shell nproc)
PLAY_DIR := build/release
TEST_DIR := build/test
FUZZ_DIR := build/fuzz
ARGS ?=
# Each fuzz target runs this long in `make test`, all of them at once.
FUZZ_SECONDS ?= 60

.PHONY: play test bench deps

deps:
	@tools/setup-deps

play: deps
	cmake -S . -B $(PLAY_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELORIN_BENCH=OFF
	cmake --build $(PLAY_DIR) --target pelorin -j $(JOBS)
	$(PLAY_DIR)/src/app/pelorin $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DPELORIN_SANITIZE=ON -DPELORIN_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DPELORIN_FUZZ=ON -DPELORIN_SANITIZE=ON -DPELORIN_BENCH=OFF
	cmake --build $(FUZZ_DIR) --target fuzz_targets -j $(JOBS)
	fuzz/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELORIN_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done
