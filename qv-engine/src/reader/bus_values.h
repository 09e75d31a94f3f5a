// The small readers of buses that the lists of a network share
// (bus_values.cpp, network_lists.cpp): branch pairs "i-j", the buses an
// edges text joins, a count of buses said in words, the role a word gives a
// value said of a bus and whether a bus is called the slack.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reader/reading_work.h"

namespace qv::list_reading {

// Most tokens between a bus and the value said of it: "bus 2 has a net
// generation of 0.5 pu" (has, a, net, generation, of).
inline constexpr std::size_t kMaxBusValueGap = 5;

// Whether "i-j" is written at k: bus numbers glued to their hyphen.
bool bus_pair_at(const std::vector<AskToken>& tokens, std::size_t k);
// A branch named by its two buses at k: "i-j", "bus i to bus j", "from bus
// i to bus j", "between buses i and j", "between bus i and bus j", or in a
// clause that joins them ("bus i, which is connected to bus j by a line
// of", "buses i and j are joined by"); its
// buses as written and the position after it, or none.
struct BranchEnds {
  std::string from, to;
  std::size_t end = 0;
  bool said_joined = false;  // said in a clause that joins the buses: a branch without a list
};
std::optional<BranchEnds> branch_ends_at(const std::vector<AskToken>& tokens, std::size_t k);
// The bus numbers of an edges text "1-2 0.1; 2-3 0.2", each once.
std::set<std::size_t> buses_of(const InputValue& edges);
// The capability's one input of the type; none where it has none or several.
const InputDecl* the_input_of_type(const ProcedureRecord& procedure, std::string_view type);
// "3 bus" said of the network ("dc load flow 3 bus, ..."): a count of its
// buses, read where it is the count of the buses its lines join; another
// count is not clear.
std::optional<Doubt> read_bus_count(ReadingWork& work, std::size_t buses, const std::string& symbol);
// The sign a role word gives the value it says: +1 an injection, -1 a load
// (a negative injection), 0 no role.
int role_sign(const std::vector<AskToken>& tokens, std::size_t k);
// The role of the last role word in [first, end), or 0.
int last_role(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end);
// Whether the sentence that holds the token at k says a load ("loads of
// 0.4, 0.6 and 0.2 pu", "0.4 and 0.6 pu drawn"): values read there for an
// input of injections are negative, or none are said bus by bus.
bool sentence_says_load(const std::vector<AskToken>& tokens, std::size_t k);
// Whether the bus at k is called the slack ("slack bus 1", "bus 1 slack",
// "bus 1 as slack", "bus 1 is the slack").
bool called_slack(const std::vector<AskToken>& tokens, std::size_t k);

}  // namespace qv::list_reading
