# Thin wrapper: install the Debian packages, configure, build, test.
BUILD ?= build
JOBS ?= $(shell nproc)
# CTest counts half cores: a test that computes takes two of them, one that mostly waits
# one (CMakeLists.txt), so that the waiting tests run beside the computing ones.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
ARGS ?=
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 180
FUZZ_TARGETS ?= xml package_xml package_cache version dependency extension_feed rc_file settings_file \
	text_lists webui_framing catalogue build_description settings_xml command_line apt_output dnf_output urls \
	webui_request webui_form webui_pages webui_backend_request webui_answer_log redirect_target \
	webui_kit_request webui_answer_pages dpkg_query self_upgrade proc_holders webui_kit_connection mirror_answers \
	webui_tls_opening webui_login_token webui_cookies webui_turns_search webui_admission_search

TSAN_BUILD ?= build-tsan
# The test programs of the web wizard's folders; the test regex below picks their tests.
TSAN_TESTS ?= installer_driver_web_tests installer_webui_backend_tests web-backend-alone
# Line tables only: enough for the reports to name files and lines, a fraction of the disk of full debug data.
TSAN_FLAGS ?= -fsanitize=thread -g1

.PHONY: deps configure build test tsan-web run web bench perf-report fuzz clean

deps:
	sh scripts/install-deps

configure: $(BUILD)/.deps-installed
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# The set-up is checked once: the packages again only when the list in
# scripts/install-deps changes, the configuration (for `make run`) only when there
# is none. The check is silent when the set-up command has just installed them.
$(BUILD)/.deps-installed: scripts/install-deps
	sh scripts/install-deps --quiet
	mkdir -p $(BUILD) && touch $@

$(BUILD)/CMakeCache.txt: | $(BUILD)/.deps-installed
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS)

# The web back end's tests once more under ThreadSanitizer: the loop, the installation
# thread and the self-upgrade thread share flags, the capture of the output and the
# per-product progress. Only these tests, in a build of their own. The back end runs
# as a process of its own inside the sandbox, so its reports go to files (log_path)
# rather than to an output a test may not show: any file there fails the target.
tsan-web: $(BUILD)/.deps-installed
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
		-DCMAKE_C_FLAGS="$(TSAN_FLAGS)" -DCMAKE_CXX_FLAGS="$(TSAN_FLAGS)" \
		-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
	cmake --build $(TSAN_BUILD) --target $(TSAN_TESTS) -j $(JOBS)
	rm -rf $(TSAN_BUILD)/tsan-reports && mkdir -p $(TSAN_BUILD)/tsan-reports
	reports=$(abspath $(TSAN_BUILD))/tsan-reports; \
	TSAN_OPTIONS="log_path=$$reports/report exitcode=66 second_deadlock_stack=1" \
		ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(TEST_JOBS) \
		-R '^(WebSelfUpgrade|WebBackendSocket|WebServiceMode|BackendProtocol[A-Za-z]*)\.'; rc=$$?; \
	if [ -n "$$(ls -A $$reports)" ]; then cat $$reports/*; echo "ThreadSanitizer reported the races above"; exit 1; fi; \
	exit $$rc

# The installer's main job in the sandbox: the sample product from the sample
# catalogue. It builds the installer alone, not the tests, benchmarks and fuzz replays.
run: $(BUILD)/.deps-installed $(BUILD)/CMakeCache.txt
	sh scripts/build-installer $(BUILD) $(JOBS)
	sh scripts/run-sample $(BUILD) $(ARGS)

# The web wizard over the sample catalogue in the sandbox, until Ctrl-C.
web: $(BUILD)/.deps-installed $(BUILD)/CMakeCache.txt
	sh scripts/build-installer $(BUILD) $(JOBS)
	sh scripts/run-sample $(BUILD) --service-mode

bench: build
	$(BUILD)/bench/omnisetup_bench

# The side-by-side measurements against the reference tools, each row's pairs in
# turn with its load average, written into the table of docs/performance.md (the
# rest of that file stays). A row whose answers differ from its reference's says it
# failed and why, and the target fails after writing the rest. About ten minutes; the whole run's
# row installs in the project's sandbox.
perf-report: $(BUILD)/.deps-installed $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target omnisetup_bench installer
	python3 scripts/perf-report $(BUILD) docs/performance.md

# Each target runs FUZZ_SECONDS from its seeds; what it finds new goes to a scratch
# corpus in the build folder, never into fuzz/corpus, and a crash input to
# $(FUZZ_BUILD)/findings/<target>/.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DOMNISETUP_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
	cmake --build $(FUZZ_BUILD) --target fuzz-targets -j $(JOBS)
	set -e; for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/findings/$$t; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		$(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/findings/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t; \
	done

clean:
	rm -rf $(BUILD)
