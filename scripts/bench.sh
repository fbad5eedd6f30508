#!/usr/bin/env bash
# Builds the library and prints how long each request takes beside a bare copy of the base image.
# Arguments go to Google Benchmark, such as --benchmark_repetitions=6.
source "$(dirname "$0")/common.sh"

need libbenchmark-dev
configure bench -DBUILD_TESTING=OFF -DPQ_BUILD_BENCHMARK=ON
cmake --build build/bench
build/bench/bench/request_bench "$@"
