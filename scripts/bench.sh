#!/usr/bin/env bash
# Builds the library and times it. Arguments go to Google Benchmark.
source "$(dirname "$0")/common.sh"

need libbenchmark-dev
configure bench -DBUILD_TESTING=OFF -DPQ_BUILD_BENCHMARK=ON
cmake --build build/bench
build/bench/bench/request_bench --benchmark_counters_tabular=true "$@"
