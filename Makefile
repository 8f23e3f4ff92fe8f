# Caelumetra: set-up, build, tests and benchmarks on Debian 12.
# Every target installs the missing Debian packages first (scripts/deps.sh).

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# ccache keys on paths relative to the checkout, so a fresh clone elsewhere
# reuses what an earlier build compiled.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: deps configure build run test bench test-tsan test-asan test-windows clean

deps:
	bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAELUMETRA_BENCH=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

PROGRAMA_DIR = $(BUILD)/app/ui

# The program opens the data file of its folder; on a fresh build that is a
# copy of the sample file (the committed sample itself is never edited). The
# assistant's method file starts the same way, from its starter texts.
run: build
	@test -e $(PROGRAMA_DIR)/BaseDatosCaelumetra.clm || cp samples/BaseDatosCaelumetra.clm $(PROGRAMA_DIR)/
	@test -e $(PROGRAMA_DIR)/AsistenteZK.dat || cp samples/AsistenteZK.dat $(PROGRAMA_DIR)/
	$(PROGRAMA_DIR)/caelumetra

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The core's tests under ThreadSanitizer (the searches' threads, the
# ephemeris sessions) and the whole suite under AddressSanitizer with
# UBSan. GCC's "undefined" alone misses float-to-int overflow, hence the
# extra check; library assertions catch out-of-range container access. Qt
# itself is not instrumented, so ThreadSanitizer runs without the windows.
SANEADO = -O1 -g -fno-omit-frame-pointer
test-tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAELUMETRA_UI=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANEADO) -fsanitize=thread"
	cmake --build build-tsan -j $(JOBS)
	cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANEADO) -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS"
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
	  LSAN_OPTIONS="suppressions=$(CURDIR)/tests/lsan_supresiones.txt" \
	  ctest --output-on-failure -j $(JOBS)

# The core, caelumetra-cli and every core test program cross-built for
# Windows with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) and run by CTest
# under Wine, the end-to-end scripts of the command line included. The
# Linux caelumetra-cli is built first: a test compares both on 20 charts.
# Tests that need libswe (Linux only) are listed as skipped with their count.
WINDOWS_BUILD ?= build-windows
test-windows: configure
	cmake --build $(BUILD) -j $(JOBS) --target caelumetra-cli
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCAELUMETRA_UI=OFF \
	  -DCAELUMETRA_CLI_LINUX=$(CURDIR)/$(BUILD)/app/cli/caelumetra-cli
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	WINEDEBUG=-all wine wineboot --init
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-tsan build-asan $(WINDOWS_BUILD)
