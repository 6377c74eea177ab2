# The two set-up commands: each installs what is missing, builds and runs.
.PHONY: play test bench

JOBS ?= $(shell nproc)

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
