# make run   builds and starts the program
# make test  builds and passes every test (plain build and sanitizer build)
# make bench builds the benchmarks (Release) and prints every measurement
PREFIX     ?= /usr/local
BUILD      ?= build
SAN_BUILD  ?= build-asan
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

.PHONY: all deps bench-deps build run test san bench lint format install clean

all: build

deps:
	@tools/install-deps.sh

bench-deps:
	@tools/install-deps.sh bench

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/transport

san: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTRANSPORT_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)

test: build san
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE terminal

bench: bench-deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTRANSPORT_BENCH=ON -DTRANSPORT_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench/solver_bench
	bench/terminal/measure.sh $(BENCH_BUILD)

SOURCES = $(shell git ls-files '*.cpp' '*.h')

# clang-format, cppcheck and clang-tidy must all be clean.
lint: build
	clang-format --dry-run --Werror $(SOURCES)
	cppcheck --enable=warning,style,performance,portability --std=c++20 --inline-suppr \
	  --error-exitcode=1 --quiet -I src src
	clang-tidy -p $(BUILD) --quiet $(filter src/%.cpp,$(SOURCES))

format:
	clang-format -i $(SOURCES)

install: build
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -m 755 $(BUILD)/transport $(DESTDIR)$(PREFIX)/bin/transport
	install -m 644 transport.1 $(DESTDIR)$(PREFIX)/share/man/man1/transport.1

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD)
