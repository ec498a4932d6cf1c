#pragma once

#include <algorithm>
#include <vector>

namespace analysis {

// A few values kept in order, for a running median: as a window slides, one
// value comes in and one goes out, each a binary search and a short move,
// where finding the median anew would go over every value each step.
class SortedWindow {
 public:
  void Insert(float value) { values_.insert(std::upper_bound(values_.begin(), values_.end(), value), value); }
  // value must be one inserted before and not yet erased.
  void Erase(float value) { values_.erase(std::lower_bound(values_.begin(), values_.end(), value)); }
  void Clear() { values_.clear(); }
  // The upper median of an even count; the window must not be empty.
  float Median() const { return values_[values_.size() / 2]; }

 private:
  std::vector<float> values_;
};

}  // namespace analysis
