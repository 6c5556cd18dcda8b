# Thin wrapper: every target installs what is missing, configures with Ninja and builds.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# CI builds the same optimisation without debug info: it only slows a build
# that nobody debugs.
DEBUG_INFO_FLAGS := $(if $(filter true,$(CI)),-DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O2 -DNDEBUG',)
JOBS ?= $(shell nproc)
SRC_DIR := $(CURDIR)
# Warnings are errors in CI (.ci/run sets CI=true); locally they stay warnings.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)

export CCACHE_BASEDIR := $(SRC_DIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_DIR ?= $(HOME)/.cache/ccache

.PHONY: deps configure build run test bench bench-build tsan fuzz format clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DQVN_WERROR=$(WERROR) $(DEBUG_INFO_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the application and its data files; the tests are built by `make test`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qvn qvn_data
	@cd $(BUILD_DIR)/bin && ./qvn

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only builds them: CI checks that every benchmark still compiles.
bench-build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bin/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

tsan:
	@scripts/install-deps.sh
	@cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQVN_TSAN=ON >/dev/null
	@cmake --build build-tsan -j $(JOBS)
	@cd build-tsan && QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp halt_on_error=0" \
		ctest --output-on-failure -j $(JOBS) -L threads

# libFuzzer programs (clang, AddressSanitizer and UBSan), each run for FUZZ_SECONDS.
# The targets are those of the fuzz CMake list (the configure step writes them to
# build-fuzz/fuzz/targets.txt); FUZZ_TARGETS picks some of them.
# New inputs go to build-fuzz/corpus/<target>; the seeds in fuzz/corpus stay as they are.
# Inputs are mutated at their length, so the fuzzing starts from the seeds up to
# FUZZ_MAX_LEN only and never grows an input past it: a page of hundreds of kB
# runs a few inputs a second. The larger seeds (hostile pages, files at a size cap)
# are replayed whole by TestFuzzCorpora and by `ctest -L fuzz` in build-fuzz.
# The shop adapters' seeds are cut to the product part of a page (a few kB), and an
# input past that length grows towards the saved pages that every adapter reads
# (see runPriceAdapters): they take a shorter limit.
# The targets' scratch files go to /dev/shm where there is one: a restore writes,
# zips and removes a few folders per input, which a disk's file system makes the
# slow part. Each run ends with its inputs per second.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
FUZZ_MAX_LEN ?= 32768
FUZZ_MAX_LEN_ADAPTERS ?= 8192
fuzz:
	@scripts/install-deps.sh clang libclang-rt-14-dev
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DQVN_FUZZ=ON -DQVN_BUILD_BENCH=OFF $(DEBUG_INFO_FLAGS) >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@targets="$(FUZZ_TARGETS)"; [ -n "$$targets" ] || targets=$$(cat build-fuzz/fuzz/targets.txt); \
	summary=""; scratch=$${TMPDIR:-/tmp}; [ ! -d /dev/shm ] || scratch=/dev/shm; \
	for t in $$targets; do \
		if [ ! -x build-fuzz/fuzz/fuzz_$$t ]; then echo "fuzz_$$t: not a fuzz target of fuzz/CMakeLists.txt"; exit 1; fi; \
		mkdir -p build-fuzz/corpus/$$t build-fuzz/findings/$$t build-fuzz/logs; \
		len=$(FUZZ_MAX_LEN); [ "$$t" != price_adapters ] || len=$(FUZZ_MAX_LEN_ADAPTERS); \
		rm -rf build-fuzz/seeds/$$t; mkdir -p build-fuzz/seeds/$$t; \
		find fuzz/corpus/$$t -maxdepth 1 -type f -size -$$(($$len + 1))c -exec cp {} build-fuzz/seeds/$$t/ \; ; \
		echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
		log=build-fuzz/logs/$$t.log; \
		{ TMPDIR=$$scratch build-fuzz/fuzz/fuzz_$$t build-fuzz/corpus/$$t build-fuzz/seeds/$$t -max_total_time=$(FUZZ_SECONDS) \
			-timeout=10 -rss_limit_mb=4096 -max_len=$$len -print_final_stats=1 \
			-artifact_prefix=build-fuzz/findings/$$t/ 2>&1; echo $$? > $$log.status; } | tee $$log; \
		[ "$$(cat $$log.status)" = 0 ] || exit 1; \
		runs=$$(sed -n 's/^stat::number_of_executed_units: *//p' $$log); \
		rate=$$(sed -n 's/^stat::average_exec_per_sec: *//p' $$log); \
		echo "fuzz_$$t: $$runs inputs, $$rate inputs/s"; \
		summary="$$summary$$(printf '%-28s %10s inputs/s' fuzz_$$t $$rate)\n"; \
	done; \
	printf "\nInputs per second:\n$$summary"

format:
	@cmake --build $(BUILD_DIR) --target format

clean:
	rm -rf $(BUILD_DIR)
