# Two commands on a fresh Debian machine:
#   make run   installs what is missing, builds the game and starts it
#   make test  installs what is missing, builds everything and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD)/TorquaneX && ./torquane

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Benchmarks in their own Release build; they time things, so no test runs them.
bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTQ_BUILD_BENCH=ON -DTQ_BUILD_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS) --target tq_bench
	@build-bench/bench/tq_bench

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD) build-bench
