# The two set-up commands: each installs what is missing, builds and runs.
.PHONY: play test bench drill fuzz balance soak

JOBS ?= $(shell nproc)
KILLS ?= 20000
FUZZ_SECONDS ?= 3600
BALANCE_ARGS ?=
SOAK_LEVELS ?= 100

play:
	./scripts/bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target plumeward
	./build/release/plumeward $(ARGS)

test:
	./scripts/bootstrap
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench:
	./scripts/bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	./scripts/run-benchmarks build/release

# The long crash drill (ctest runs a short one): kills the headless game KILLS times.
drill:
	./scripts/bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target plumeward save_drill
	./build/release/save_drill --game build/release/plumeward --kills $(KILLS)

# The long fuzz run (ctest runs a short one): each target for FUZZ_SECONDS, side by side; needs clang.
fuzz:
	./scripts/bootstrap
	./scripts/fuzz --seconds $(FUZZ_SECONDS) --jobs $(JOBS)

# The balance run: both bot profiles over every level and seed, writing balance/report.md and its plots.
balance:
	./scripts/bootstrap python3-matplotlib
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target plumeward
	./scripts/balance $(BALANCE_ARGS)

# The soak (not one of the tests): the sanitized game plays SOAK_LEVELS levels in
# a row with the skilled bot, printing its peak memory every ten levels.
soak:
	./scripts/bootstrap
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS) --target plumeward
	./scripts/soak --game build/sanitize/plumeward --levels $(SOAK_LEVELS)
