# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build first.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
# A real X server for the tests: 24-bit colour and GLX for Mesa's software OpenGL.
XVFB        = xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX +render -noreset"
# The suite reads the program's English texts, whatever the language of the machine it runs
# on; the tests of the translations choose their languages themselves.
TEST_ENV    = SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=

STRESS_KILLS ?= 1000
SOAK_MINUTES ?= 30

.PHONY: all deps build run test test-arm64 pot package screenshots sanitize tsan bench fuzz stress soak clean

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) >/dev/null

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/Zimzam/zimzam

test: build
	cd $(BUILD) && $(XVFB) env $(TEST_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# po/zimzam.pot made again from the sources, for the translators.
pot: build
	cmake --build $(BUILD) --target pot

# The Debian package, into $(BUILD)/artifacts/package/.
package: build
	cmake --build $(BUILD) --target package

# Screenshots of the real game for the software centre, into $(BUILD)/screenshots/.
screenshots: build
	tools/screenshots.sh $(BUILD)/Zimzam/zimzam $(BUILD)/screenshots

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_ARGS=-DZIMZAM_SANITIZE=address

# The sound tests under ThreadSanitizer.
tsan:
	$(MAKE) test BUILD=build-tsan BUILD_TYPE=Debug CMAKE_ARGS=-DZIMZAM_SANITIZE=thread CTEST_ARGS="-L sound"

# Zimzam cross-built for 64-bit ARM (a Raspberry Pi) and run under qemu-aarch64: the tests
# that need no display (files, settings, sounds, histories, readers, cards, art), then one
# start of the game on its own Xvfb to its menu. Not part of CI: it takes too long there.
ARM64_BUILD ?= build-arm64
ARM64_TESTS  = test_util test_sound test_art test_shell test_glow test_monster test_e2e
# Tests of those folders that open windows (the game's, or the welcome window on a display
# of their own).
ARM64_NEED_DISPLAY = ^(GamepadPlay|Printing|MonsterScreen|WelcomeWindow|WelcomeWindowLanguage)\.
ARM64_GAME_START   = ^ShellEndToEnd\.ClosingTheWindowEndsTheGameAndSavesThePreferences$$
test-arm64:
	@bash tools/install-deps.sh arm64
	cmake -S . -B $(ARM64_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	cmake --build $(ARM64_BUILD) -j $(JOBS) --target zimzam_package $(ARM64_TESTS)
	cd $(ARM64_BUILD) && env -u DISPLAY -u WAYLAND_DISPLAY $(TEST_ENV) ctest --output-on-failure -j $(JOBS) \
	  -L '^(util|sound|art|shell|glow|monster)$$' -E '$(ARM64_NEED_DISPLAY)'
	cd $(ARM64_BUILD) && env $(TEST_ENV) ctest --output-on-failure -R '$(ARM64_GAME_START)'

# The real game killed STRESS_KILLS times while saving; every file must stay whole.
stress: build
	cd $(BUILD) && env $(TEST_ENV) ./tests/crash_stress $(STRESS_KILLS)

# The real game played through every screen for SOAK_MINUTES, its memory and frames watched.
soak: build
	cd $(BUILD) && env $(TEST_ENV) ./tests/soak $(SOAK_MINUTES)

bench: build
	cd $(BUILD) && $(XVFB) env $(TEST_ENV) sh -c 'for b in bench/bench_*; do echo "== $$b"; ./$$b; done'

# Every reader of a file under libFuzzer with ASan and UBSan, FUZZ_SECONDS each, starting
# from the seeds of fuzz/corpus/<target>/; new inputs collect in build-fuzz/corpus/. An
# input that takes over 10 s counts as a hang.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS  = ini catalogue preferences settings boards cards monsters keptwork wav oggsample oggstream module tga bmp
fuzz:
	@bash tools/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIMZAM_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  mkdir -p build-fuzz/corpus/$$t; \
	  ( cd build-fuzz && ./fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	      -artifact_prefix=$(CURDIR)/build-fuzz/crash-$$t- corpus/$$t $(CURDIR)/fuzz/corpus/$$t ) || exit 1; \
	done

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz build-arm64
