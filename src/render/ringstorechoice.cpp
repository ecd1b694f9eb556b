/*
 * Settles between cached and streamed stores by timing the frames as they are drawn. The caller
 * asks StoresFor before a frame and hands its time to FrameTook afterwards; those times carry a
 * trial through cached frames, then streamed ones, to a decision that Watch keeps checking.
 * StoresFor changes no state, so a new size becomes the current one only when FrameTook accepts a
 * frame of it.
 */
#include "ringstorechoice.h"

#include <algorithm>

namespace {

const uint64_t kCacheShareOfFrame = 4;

template <int kCount>
double Median(const double (&samples)[kCount])
{
    double sorted[kCount];
    std::copy(samples, samples + kCount, sorted);
    std::sort(sorted, sorted + kCount);
    // Four trial samples give the mean of the middle two, nine recent ones the fifth in order, so
    // a single slow frame hardly counts.
    return kCount % 2 ? sorted[kCount / 2] : (sorted[kCount / 2 - 1] + sorted[kCount / 2]) / 2;
}

} // namespace

uint64_t LargestCachedFrameBytes(uint64_t cacheBytes)
{
    return cacheBytes / kCacheShareOfFrame;
}

void RingStoreChoice::SetCacheBytes(uint64_t cacheBytes)
{
    m_cacheBytes = cacheBytes;
    LookAgain();
}

bool RingStoreChoice::IsTried(uint64_t frameBytes) const
{
    const uint64_t edge = LargestCachedFrameBytes(m_cacheBytes);
    // With an 8 MiB cache the edge is 2 MiB, and frames from 1 to 4 MiB are tried, both bounds
    // included.
    return m_cacheBytes == 0 || (frameBytes >= edge / 2 && frameBytes <= 2 * edge);
}

RingStores RingStoreChoice::StoresFor(uint64_t frameBytes) const
{
    if (!IsTried(frameBytes))
        return frameBytes > LargestCachedFrameBytes(m_cacheBytes) ? RingStores::kStreamed : RingStores::kCached;
    if (frameBytes != m_frameBytes || m_phase == Phase::kNone || m_phase == Phase::kTryingCached)
        return RingStores::kCached;
    return m_phase == Phase::kTryingStreamed ? RingStores::kStreamed : m_decided;
}

void RingStoreChoice::FrameTook(uint64_t frameBytes, RingStores stores, double seconds)
{
    // Checked before StartTrial: a new size is expected cached, so a streamed frame cannot open a
    // trial.
    if (!IsTried(frameBytes) || stores != StoresFor(frameBytes))
        return;
    if (frameBytes != m_frameBytes || m_phase == Phase::kNone)
        StartTrial(frameBytes);
    if (m_phase == Phase::kDecided) {
        Watch(seconds);
        return;
    }
    const int kind = m_phase == Phase::kTryingCached ? 0 : 1;
    const int warmUp = kind == 0 ? m_firstWarmUp : kWarmUpFrames;
    // After a first warm-up of 6, frames 6 to 9 fill slots 0 to 3 and the tenth ends the phase.
    if (m_frames >= warmUp)
        m_timed[kind][m_frames - warmUp] = seconds;
    if (++m_frames < warmUp + kTimedFrames)
        return;
    // Watch also counts from zero, so nine new samples replace the old ones before it takes a
    // median.
    m_frames = 0;
    if (m_phase == Phase::kTryingCached)
        m_phase = Phase::kTryingStreamed;
    else
        Decide();
}

void RingStoreChoice::LookAgain()
{
    m_phase = Phase::kNone;
    m_frames = 0;
}

void RingStoreChoice::StartTrial(uint64_t frameBytes)
{
    m_frameBytes = frameBytes;
    m_phase = Phase::kTryingCached;
    m_frames = 0;
    m_firstWarmUp = kFirstWarmUpFrames;
}

// The same frames looked at again: they have settled.
void RingStoreChoice::TryAgain()
{
    m_phase = Phase::kTryingCached;
    m_frames = 0;
    m_firstWarmUp = kWarmUpFrames;
}

void RingStoreChoice::Decide()
{
    const double cached = Median(m_timed[0]), streamed = Median(m_timed[1]);
    m_decided = streamed < cached ? RingStores::kStreamed : RingStores::kCached;
    m_reference = std::min(cached, streamed);
    m_phase = Phase::kDecided;
}

// The decided kind's frames: once the last few are at hand, their median
// must stay near the trial's time.
void RingStoreChoice::Watch(double seconds)
{
    m_recent[m_frames % kDriftFrames] = seconds;
    ++m_frames;
    if (m_frames >= kFramesPerDecision) {
        TryAgain();
        return;
    }
    if (m_frames < kDriftFrames)
        return;
    const double recent = Median(m_recent);
    // For a reference of 10 ms, a median above 12.5 ms or below 8 ms starts a new trial.
    if (recent > m_reference * kDrift || recent * kDrift < m_reference)
        TryAgain();
}
