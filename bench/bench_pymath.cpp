// The runtime's float kernels beside the C library's functions of the same
// name, over 1024 arguments per iteration (ours must stay within 1.5x).
//
// Measured when the benchmark was added (-O3, x86-64 with FMA, glibc 2.36;
// CPU time per call, median of 3, a shared and noisy machine):
//   exp    ours 5.7 ns   C library 8.5 ns
//   log    ours 5.8 ns   C library 5.1 ns
//   pow    ours 14.6 ns  C library 18.8 ns
//   gamma  ours 85 ns    C library tgamma 123 ns (a different algorithm)
// The kernels that use fma are cloned for processors with and without the
// FMA instruction; without it every fma is a call and they run slower.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "numeric/pymath.h"

namespace {

using namespace qv;

constexpr int kArgs = 1024;

std::vector<double> uniform_args(double lo, double hi, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> dist(lo, hi);
  std::vector<double> out(kArgs);
  for (double& x : out) x = dist(rng);
  return out;
}

template <class F>
void run_unary(benchmark::State& state, const std::vector<double>& args, F f) {
  for (auto _ : state) {
    double sum = 0.0;
    for (double x : args) sum += f(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kArgs);
}

const std::vector<double>& exp_args() {
  static const auto args = uniform_args(-700.0, 700.0, 1);
  return args;
}
const std::vector<double>& log_args() {
  static const auto args = uniform_args(1e-10, 1e10, 2);
  return args;
}
const std::vector<double>& pow_bases() {
  static const auto args = uniform_args(0.0, 100.0, 3);
  return args;
}
const std::vector<double>& pow_exponents() {
  static const auto args = uniform_args(-50.0, 50.0, 4);
  return args;
}
const std::vector<double>& gamma_args() {
  static const auto args = uniform_args(0.5, 170.0, 5);
  return args;
}

void BM_exp_ours(benchmark::State& s) { run_unary(s, exp_args(), [](double x) { return float_exp(x); }); }
void BM_exp_libc(benchmark::State& s) { run_unary(s, exp_args(), [](double x) { return std::exp(x); }); }
void BM_log_ours(benchmark::State& s) { run_unary(s, log_args(), [](double x) { return float_log(x); }); }
void BM_log_libc(benchmark::State& s) { run_unary(s, log_args(), [](double x) { return std::log(x); }); }
void BM_gamma_ours(benchmark::State& s) {
  run_unary(s, gamma_args(), [](double x) { return gamma_checked(x).value(); });
}
void BM_gamma_libc(benchmark::State& s) { run_unary(s, gamma_args(), [](double x) { return std::tgamma(x); }); }

template <class F>
void run_pow(benchmark::State& state, F f) {
  const auto& xs = pow_bases();
  const auto& ys = pow_exponents();
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < kArgs; ++i) sum += f(xs[i], ys[i]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kArgs);
}
void BM_pow_ours(benchmark::State& s) { run_pow(s, [](double x, double y) { return float_pow(x, y); }); }
void BM_pow_libc(benchmark::State& s) { run_pow(s, [](double x, double y) { return std::pow(x, y); }); }

BENCHMARK(BM_exp_ours);
BENCHMARK(BM_exp_libc);
BENCHMARK(BM_log_ours);
BENCHMARK(BM_log_libc);
BENCHMARK(BM_pow_ours);
BENCHMARK(BM_pow_libc);
BENCHMARK(BM_gamma_ours);
BENCHMARK(BM_gamma_libc);

}  // namespace
