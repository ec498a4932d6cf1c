/*
 * Moves a stamp's time to a nearby onset or leaves it as it is. WindowFor turns the user's spread
 * and the playing speed into a reach and a deviation. SnapToOnset cuts the onsets within that
 * reach out of the sorted list and lets the settings pick one of two choosers. Nothing is kept
 * between calls.
 */
#include "analysis/onset_snap.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

std::int64_t Distance(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

std::int64_t Nearest(std::int64_t time_ms, std::span<const Onset> near) {
  // front() needs at least one onset; SnapToOnset returns before an empty slice gets here.
  std::int64_t best = near.front().ms;
  for (const Onset& onset : near) {
    // Strictly nearer only: a tie keeps the earlier onset.
    if (Distance(onset.ms, time_ms) < Distance(best, time_ms)) best = onset.ms;
  }
  return best;
}

std::int64_t MostVoiceLike(std::int64_t time_ms, std::span<const Onset> near, const SnapWindow& window,
                           const OnsetSettings& settings) {
  std::int64_t best = time_ms;
  double best_score = 0;
  double runner_up = 0;
  for (const Onset& onset : near) {
    const double distance = static_cast<double>(onset.ms - time_ms) / window.deviation_ms;
    const double voice = std::pow(static_cast<double>(onset.strength), settings.strength_power) *
                         (1 - settings.voicing_weight + settings.voicing_weight * onset.voicing);
    const double hit = std::pow(10.0, settings.dip_weight * static_cast<double>(onset.dip_db) / 20);
    // With voicing_weight 0, strength 4 at power 0.5, no dip and one deviation of distance score 2
    // * 1 * 0.61 = 1.21.
    const double score = voice * hit * std::exp(-0.5 * distance * distance);
    if (score > best_score) {
      // The old best is at least as large as the old runner-up, so it takes that place without a
      // comparison.
      runner_up = best_score;
      best_score = score;
      best = onset.ms;
    } else {
      runner_up = std::max(runner_up, score);
    }
  }
  // Below the least weight, or not clearly above the runner-up, the stamp
  // stays where it is.
  if (best_score <= settings.least_weight || best_score < settings.clear_margin * runner_up) return time_ms;
  // A lone onset gets here on least_weight alone, its runner-up being 0. At a margin of 1.5, a
  // score of 0.9 passes against 0.5 (0.75 needed) but not against 0.7 (1.05 needed).
  return best;
}

}  // namespace

SnapWindow WindowFor(const OnsetSettings& settings, std::int64_t spread_ms, double speed) {
  const double spread = static_cast<double>(spread_ms > 0 ? spread_ms : settings.default_spread_ms) * speed;
  const auto reach = static_cast<std::int64_t>(std::lround(settings.window_per_spread * spread));
  // The setting's limits bound the reach only. The deviation is kept at 1 or more because the
  // scoring divides by it. By the defaults, a spread of 40 at 0.5x gives a deviation of 20 and a
  // reach of 40.
  return {std::clamp(reach, settings.min_window_ms, settings.max_window_ms), std::max(spread, 1.0)};
}

std::int64_t SnapToOnset(std::int64_t time_ms, std::span<const Onset> onsets, const SnapWindow& window,
                         const OnsetSettings& settings) {
  const auto first = std::lower_bound(onsets.begin(), onsets.end(), time_ms - window.reach_ms,
                                      [](const Onset& onset, std::int64_t ms) { return onset.ms < ms; });
  const auto last = std::upper_bound(first, onsets.end(), time_ms + window.reach_ms,
                                     [](std::int64_t ms, const Onset& onset) { return ms < onset.ms; });
  if (first == last) return time_ms;
  const std::span<const Onset> near(first, last);
  return settings.prefer_voice ? MostVoiceLike(time_ms, near, window, settings) : Nearest(time_ms, near);
}

}  // namespace analysis
