// Genotype bars and genotype grid: for capabilities that take two or more
// genotypes written as letter pairs (AaBb has the genes A and B), the answer
// for every genotype of every gene of the last genotype input, and over the
// genotypes of the first gene of the first two.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"

namespace qv::figures {

// A text input written as 1 to 8 letter pairs, each the same letter in
// either case.
struct GenotypeInput {
  std::string name;
  std::string text;  // as entered, trimmed
  std::vector<std::pair<char, char>> pairs;
};

// The genotype inputs in request order.
std::vector<GenotypeInput> genotype_inputs(const FigureContext& context);
// The first letter of each pair in lower case: AaBB and aabb give "ab".
std::string gene_key(const std::vector<std::pair<char, char>>& pairs);
// AA, then the mixed pair (as entered when mixed, else Aa), then aa.
std::array<std::string, 3> three_genotypes(char x, char y);
// The pairs written out with gene `index` replaced by the genotype.
std::string replace_gene(const std::vector<std::pair<char, char>>& pairs, std::size_t index,
                         const std::string& genotype);

// Up to two bodies, the bars first; none without a tracked series, with
// fewer than two genotype inputs or with gene keys that differ.
std::vector<FigureBody> genotype_figures(FigureSampler& sampler, const FigureContext& context);

}  // namespace qv::figures
