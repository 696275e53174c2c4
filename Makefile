# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build first.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
# A real X server for the tests: 24-bit colour and GLX for Mesa's software OpenGL.
XVFB        = xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX +render -noreset"
TEST_ENV    = SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

STRESS_KILLS ?= 1000
SOAK_MINUTES ?= 30

.PHONY: all deps build run test sanitize tsan bench stress soak clean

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

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_ARGS=-DZIMZAM_SANITIZE=address

# The sound tests under ThreadSanitizer.
tsan:
	$(MAKE) test BUILD=build-tsan BUILD_TYPE=Debug CMAKE_ARGS=-DZIMZAM_SANITIZE=thread CTEST_ARGS="-L sound"

# The real game killed STRESS_KILLS times while saving; every file must stay whole.
stress: build
	cd $(BUILD) && env $(TEST_ENV) ./tests/crash_stress $(STRESS_KILLS)

# The real game played through every screen for SOAK_MINUTES, its memory and frames watched.
soak: build
	cd $(BUILD) && env $(TEST_ENV) ./tests/soak $(SOAK_MINUTES)

bench: build
	cd $(BUILD) && $(XVFB) env $(TEST_ENV) sh -c 'for b in bench/bench_*; do echo "== $$b"; ./$$b; done'

clean:
	rm -rf $(BUILD) build-asan build-tsan
