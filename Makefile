# Caelumetra: set-up, build, tests and benchmarks on Debian 12.
# Every target installs the missing Debian packages first (scripts/deps.sh).

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# ccache keys on paths relative to the checkout, so a fresh clone elsewhere
# reuses what an earlier build compiled.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: deps configure build run test bench clean

deps:
	bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAELUMETRA_BENCH=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

PROGRAMA_DIR = $(BUILD)/app/ui

# The program opens the data file of its folder; on a fresh build that is a
# copy of the sample file (the committed sample itself is never edited).
run: build
	@test -e $(PROGRAMA_DIR)/BaseDatosCaelumetra.clm || cp samples/BaseDatosCaelumetra.clm $(PROGRAMA_DIR)/
	$(PROGRAMA_DIR)/caelumetra

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
