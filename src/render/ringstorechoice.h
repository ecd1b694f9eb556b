#pragma once
#include <cstdint>

#include "ringstores.h"

// The frame (pitch times height) at which the rings' step alone, on a
// machine with a cache of cacheBytes, stops gaining from cached stores: a
// quarter of the cache, since the present copies the frame three times and
// the copies of one frame push the last one out.
uint64_t LargestCachedFrameBytes(uint64_t cacheBytes);

// Chooses the stores of a frame's rings, cached or streamed, by what whole
// frames cost, fill to present, on this machine. Which is faster depends on
// more than the frame against the cache: the present streams the frame
// through the cache several times, and after cached rings it writes their
// dirty lines back too. So a frame clearly smaller than the cache takes
// cached and one clearly larger streamed, as the size alone says; a frame
// between half and twice LargestCachedFrameBytes is tried both ways on the
// frames the program draws anyway: some cached, then some streamed, the
// first frames of each kind not counted, as they inherit the other kind's
// cache (and at a new size settle). The faster kind stays until the frames'
// time drifts (another program streaming through the cache, a display of
// another size), a number of frames has passed, or LookAgain is called;
// then the kinds are tried again. Platform-free: the caller times the frames.
class RingStoreChoice {
public:
    // The cache that one core can reach past its L1 (0: not known, every
    // size is tried).
    void SetCacheBytes(uint64_t cacheBytes);
    uint64_t CacheBytes() const { return m_cacheBytes; }

    // The stores the next frame of frameBytes (pitch times height) takes:
    // kCached or kStreamed.
    RingStores StoresFor(uint64_t frameBytes) const;

    // What a frame of frameBytes drawn with `stores` took, in seconds. A
    // frame of another kind than StoresFor gave teaches nothing.
    void FrameTook(uint64_t frameBytes, RingStores stores, double seconds);

    // Forgets what was found: the next frame between the bounds starts a new trial.
    void LookAgain();

private:
    // A trial: per kind, frames not counted, then frames timed. The first
    // kind of a trial at a new size, or after LookAgain, waits longer: the
    // frames take about six to settle on new surfaces.
    static const int kFirstWarmUpFrames = 6;
    static const int kWarmUpFrames = 2;
    static const int kTimedFrames = 4;
    // A decision holds while the median of its last frames stays within this
    // factor of the trial's time, and for at most this many frames.
    static const int kDriftFrames = 9;
    static constexpr double kDrift = 1.25;
    static const int kFramesPerDecision = 500;

    enum class Phase { kNone, kTryingCached, kTryingStreamed, kDecided };

    bool IsTried(uint64_t frameBytes) const;
    void StartTrial(uint64_t frameBytes);
    void TryAgain();
    void Decide();
    void Watch(double seconds);

    uint64_t m_cacheBytes = 0;
    uint64_t m_frameBytes = 0;  // of the trial or decision under way
    Phase m_phase = Phase::kNone;
    int m_frames = 0;           // frames of the phase so far
    int m_firstWarmUp = kFirstWarmUpFrames;  // the cached frames the trial does not count
    double m_timed[2][kTimedFrames] = {};  // cached, streamed
    RingStores m_decided = RingStores::kCached;
    double m_reference = 0.0;   // the decided kind's time in its trial
    double m_recent[kDriftFrames] = {};
};
