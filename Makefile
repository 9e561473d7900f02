# The two commands that do all set-up on a fresh machine:
#   make run    install dependencies, build, start Cardwise
#   make test   install dependencies, build, run every test
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD?= build-bench
JOBS       ?= $(shell nproc)

.PHONY: all deps configure build run test test-sanitize fuzz bench install package check-package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/cardwise $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# Line tables only (-g1): the sanitizers' reports keep their file:line
# stacks, and the build, which CI runs on two cores, gets a tenth faster.
test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
	  -DCARDWISE_SANITIZE=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j$(JOBS)

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDWISE_FUZZ=ON -DCARDWISE_TESTS=OFF \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)

bench:
	@scripts/install-deps bench
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCARDWISE_BENCH=ON -DCARDWISE_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j$(JOBS)
	bench/run-all $(BENCH_BUILD)

install: build
	cmake --install $(BUILD)

# cardwise_VERSION_ARCH.deb in this folder, from the build tree (stripped;
# the tests are not in it). check-package installs it, tries it, removes it.
package: build
	@scripts/install-deps package
	@rm -f $(BUILD)/package/cardwise_*.deb
	@cd $(BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD)/package >/dev/null
	@cp $(BUILD)/package/cardwise_*.deb .
	@ls cardwise_*.deb

check-package: package
	scripts/check-package

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
