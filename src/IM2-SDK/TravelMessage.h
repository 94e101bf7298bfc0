#pragma once

#include "IM2-SDK/IMCallback.h"
#include "IM2-SDK/wire/Wire.h"
#include "platform/Clock.h"

/// What a message in flight is, and what it waits for.
enum class TravelState {
    Unawaited = -1,
    ConnAwaitsAck = 1,
    ConnAwaitsRec,
    ConnAwaitsComp,
    DisconnAwaitsAck,
    DisconnAwaitsRec,
    DisconnAwaitsComp,
    ContentAwaitsAck,
    ContentAwaitsRec,
    ContentAwaitsComp,
    PingAwaitsPong,
};

/// A message in flight.
struct TravelMessage {
    TravelState travelState = TravelState::Unawaited;
    /// What a time-out writes again: after a REC, the REL.
    im2::IMMessage msg;
    /// The repeats so far, those before and after a REC together.
    int tryCount = 0;
    Timer timer;
    IMSuccess sendMsgSuccessBlock;
    /// Empty once it has run.
    IMFailure sendMsgFailureBlock;

    bool isConn() const { return isBetween(TravelState::ConnAwaitsAck, TravelState::ConnAwaitsComp); }
    bool isDisconn() const { return isBetween(TravelState::DisconnAwaitsAck, TravelState::DisconnAwaitsComp); }
    bool isContent() const { return isBetween(TravelState::ContentAwaitsAck, TravelState::ContentAwaitsComp); }

    /// Tells the sender of content, once, that it was not acknowledged.
    void fail() { std::exchange(sendMsgFailureBlock, {})(-4, "send content failed"); }

private:
    bool isBetween(TravelState first, TravelState last) const { return first <= travelState && travelState <= last; }
};
