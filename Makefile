# Thin wrapper: install the Debian packages, configure, build, test.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?= --help-options
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache

.PHONY: deps configure build test run bench clean

deps:
	sh scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/installer/installer $(ARGS)

bench: build
	$(BUILD)/bench/omnisetup_bench

clean:
	rm -rf $(BUILD)
