// Design of one bolted flange joint: the search over bolt sizes, bolt circles and gasket
// diameters for the thinnest pair of flanges.

#include "flanges/jointwork.h"

namespace kalvo::jointwork {

// Searches the bolt table for the bolting and gasket position that give thin flanges.
// designSearch() takes one table row at a time and runs circleLoop(), which sets the bolt circle
// and gasket diameters and ends in evaluation(). That raises the bolt count, checks crushing, has
// the loads formed and passes a candidate to slide(), which moves the gaskets outward for another
// round. The returned Next says where to resume: Head recomputes the circle, Step5 keeps it,
// NextSize changes the bolt and Done leads to finalSteps(). n_, bc_, gk_ and best_ carry the state
// between rounds, and settled_ marks the design as final.
float JointDesign::circleStep() const {
    const float s = rc(rc::BoltCircleStepRule) == 2.f ? rc(rc::MinWeldSize) : rc(rc::LengthStep);
    if (s > 0.f) return s;
    return rc(rc::LengthStep) > 0.f ? rc(rc::LengthStep) : u() / 16.f;
}

float JointDesign::slideStep() const {
    const float s = diameterStep();
    if (s > 0.f) return s;
    return rc(rc::LengthStep) > 0.f ? rc(rc::LengthStep) : u() / 16.f;
}

JointDesign::Next JointDesign::circleLoop(Next entry) {
    // Entered with Step5, the first pass skips the block below, so that gasket ODs just moved by
    // slide() or put back by restoreBest() are not formed anew by gasketODs().
    bool head = entry == Next::Head;
    for (;;) {
        if (head) {
            // The pitch along the circle must not fall below the bolt spacing. With 24 bolts, a
            // spacing of 3 and a circle of 20 the pitch is 2.62, so the circle grows to 72 / pi =
            // 22.92 before rounding. A given circle is left alone.
            if (n_ > 0 && givenCircle() <= 0.f &&
                kPi * bc_ / static_cast<float>(n_) < bolt_.spacing)
                bc_ = bolt_.spacing * static_cast<float>(n_) / kPi;
            bc_ = givenCircle() > 0.f ? givenCircle() : RNDINC(bc_, 1.f, circleStep());
            largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
            gasketODs();
            flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
            guideRings();
        }
        head = true;
        gk_.g1.id = gk_.g1.od - 2.f * gk_.g1.N;
        if (hasGasket2()) gk_.g2.id = gk_.g2.od - 2.f * gk_.g2.N;
        traceSearchPoint(e_, SearchPoint::B, traceValues());
        if (s1_.type == 19.f || fixedGasket() || fullFaceJoint()) break;
        const float widest = std::max(gk_.g1.od, hasGasket2() ? gk_.g2.od : 0.f);
        // A gasket that reaches into the bolts ends this size once a design has been kept. Before
        // that the circle is moved out around the gasket, so that a first design can still be
        // found.
        if (widest > largest_ && givenCircle() <= 0.f) {
            if (best_.exists) return Next::NextSize;
            largest_ = widest;
            bc_ = RNDINC(widest + bolt_.d + clearance(), 1.f, circleStep());
            flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
        }
        if (gk_.g1.id >= req1_ - 0.0001f) break;
        ++passes_;
        const bool soft = gk_.g1.y < 1000.f * stressFactor() &&
                          (hasGasket2() ? gk_.g2.y : 0.f) < 1000.f * stressFactor();
        // Gaskets of low seating stress are accepted with an inside diameter short of req1_,
        // unless crushing has widened them; then the circle goes on growing as for hard ones. An
        // absent gasket 2 counts as zero here.
        if (soft) {
            if (!soft277_) {
                soft277_ = true;
                PUTMSG(e_, code::msgno::LowSeatingStress, msg::Warning);
            }
            if (!widened_) break;
        }
        if (givenCircle() <= 0.f) bc_ += circleStep();
        if (passes_ == 16) PUTMSG(e_, code::msgno::BoltCirclePasses, msg::Warning);
        if (passes_ > kCirclePasses) break;
        // The next pass keeps the circle and the ODs it has.
        if (givenCircle() <= 0.f) bc_ = RNDINC(bc_, 1.f, circleStep());
    }
    return evaluation();
}

JointDesign::Next JointDesign::tableEndRule() {
    const BoltTable& tb = e_.materials.boltTable;
    const bool fullFace = fullFaceJoint();
    if (fullFace) noteShortfall();
    if (bolt_.index < tb.count) return Next::NextSize;
    if (fullFace) return nearestBolting();
    // evaluation() raises n_ before it comes here but has not yet recomputed ab_, so the deficit
    // belongs to the last count that was evaluated.
    const float deficit = am_ - ab_;
    // On the last row the circle is enlarged for the refused count as long as the deficit does not
    // grow: 6 followed by 5 allows another try, a 7 after that does not.
    if (retries_ < kTableRetries && (!haveDeficit_ || deficit <= lastDeficit_)) {
        ++retries_;
        haveDeficit_ = true;
        lastDeficit_ = deficit;
        // The divisor lies just below pi, so the circle comes out slightly larger than needed and
        // the pitch test at Head does not find the bolts too close.
        if (givenCircle() <= 0.f) bc_ = bolt_.spacing * static_cast<float>(n_) / 3.1415f;
        nMax_ = std::max(nMax_, n_);
        return Next::Head;
    }
    if (best_.exists) return restoreBest();
    PUTMSG(e_, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, am_, ab_);
    infeasible_ = true;
    settled_ = true;
    return Next::Step5;
}

// The record holds no inside diameters, areas or loads. The Step5 round forms them again, and
// settled_ keeps evaluation() from adding bolts or sliding the gaskets once more.
JointDesign::Next JointDesign::restoreBest() {
    n_ = best_.n;
    gk_.g1.od = best_.od1;
    gk_.g2.od = best_.od2;
    gk_.g1.N = best_.N1;
    gk_.g2.N = best_.N2;
    bc_ = best_.bc;
    largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
    flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
    settled_ = true;
    return Next::Step5;
}

// Moves the gaskets one step outward, nearer to the bolts, on the same bolt circle. When no room
// is left or neither OD may move, the kept design is restored; without one the present design
// becomes final.
JointDesign::Next JointDesign::slide() {
    if (settled_) return Next::Done;
    // A given gasket OD stays where it is.
    const bool move1 = !(w_(cw::GasketOD1) > 0.f) && !fixedGasket();
    const bool move2 = hasGasket2() && !(w_(cw::GasketOD2) > 0.f) && !fixedGasket();
    if (!move1 && !move2) return best_.exists ? restoreBest() : (settled_ = true, Next::Step5);
    if (move1) gk_.g1.od += slideStep();
    if (move2) gk_.g2.od += slideStep();
    traceSearchPoint(e_, SearchPoint::C, traceValues());
    bool fits = gk_.g1.od <= largest_ || (hasGasket2() && gk_.g2.od <= largest_);
    if (hasGuideRing()) {
        // Ringed gaskets slide while both guide rings stay inside the bolts.
        guideRings(false);
        fits = ringOD1_ < largest_ && ringOD2_ < largest_;
    }
    if (fits) return Next::Step5;
    if (best_.exists) return restoreBest();
    settled_ = true;
    return Next::Step5;
}

// Also called when no widening is allowed, because it records the least width and the bolt-up
// stress. True means that a width changed, and the caller must then place the gaskets again.
bool JointDesign::widenForCrushing(bool mayWiden) {
    bool any = false;
    // A full-face gasket already covers the whole face: it has no width to gain inside
    // the bolts (widened, the next evaluation gives it the face width again, and the
    // search would turn without end); a face narrower than the crushing minimum is
    // reported with the finished design (message 214).
    mayWiden = mayWiden && !odGiven() && s1_.type != 19.f && !fullFaceJoint();
    const auto one = [&](Gasket& g, long given) {
        const Crushing c = crushingCheck(ab_ * bolting_.sa, g.y, g.G, g.N, g.ribLength, g.ribWidth);
        const bool first = &g == &gk_.g1;
        (first ? xfl().minimumWidth1 : xfl().minimumWidth2) = c.nmin;
        out(first ? rw::BoltUpStress1 : rw::BoltUpStress2) = c.boltUpStress;
        // A given width stays. Otherwise a least width of 0.53 against 0.5 present becomes 0.625
        // with a step of 0.125.
        if (!mayWiden || !(c.nmin > g.N) || w_(given) > 0.f) return false;
        // The width the gasket is made: the least that does not crush, rounded up to the
        // step of the widths (the message gives it, not the unrounded least width).
        const float widened = RNDINC(c.nmin, 1.f, step());
        if (rc(rc::CrushingNoteOn) != 0.f && !widenedNote_) {
            widenedNote_ = true;
            PUTMSG(e_, code::msgno::GasketWidened, msg::Warning, 0, 0, 0, widened, g.N);
        }
        g.N = widened;
        any = true;
        return true;
    };
    const bool wide1 = one(gk_.g1, cw::GasketWidth1);
    // Gasket 2 follows a widened gasket 1 before its own check, so that check starts from the
    // larger width. In configuration 4 a widened gasket 2 also works back on gasket 1.
    if (wide1 && hasGasket2() && !(w_(cw::GasketWidth2) > 0.f)) gk_.g2.N = std::max(gk_.g2.N, gk_.g1.N);
    const bool wide2 = hasGasket2() && one(gk_.g2, cw::GasketWidth2);
    if (wide2 && configuration() == 4.f && !(w_(cw::GasketWidth1) > 0.f))
        gk_.g1.N = std::max(gk_.g1.N, gk_.g2.N);
    if (any) widened_ = true;
    return any;
}

JointDesign::Next JointDesign::evaluation() {
    if (++evaluations_ > kEvaluations) {
        hostStatusLine(e_, kStatusLevel,
                       " V_SPCFL - the design search did not settle; the call ends");
        ended_ = true;
        return Next::End;
    }
    evaluateGaskets();
    givenThicknessAreas();
    const bool fixedGeometry = odGiven() || ratingMode();
    // Bolts are added in fours until their area reaches am_: with a root area of 0.5 and an am_ of
    // 11, 20 bolts give 10 and 24 give 12. A fixed or settled design keeps its count even when it
    // is short.
    for (;;) {
        ab_ = static_cast<float>(n_) * bolt_.root;
        if (ab_ >= am_ || fixedGeometry || special() || settled_) break;
        if (best_.exists && (n_ + 4 > nMax_ ||
                             kPi * bc_ / static_cast<float>(n_ + 4) < bolt_.spacing))
            return slide();
        n_ += 4;
        if (n_ > nMax_) return tableEndRule();
        if (kPi * bc_ / static_cast<float>(n_) < bolt_.spacing) return Next::Head;
    }
    if (ab_ >= am_) areaFound_ = true;
    if (widenForCrushing(!fixedGeometry && !settled_)) {
        gasketODs();
        const float widest = std::max(gk_.g1.od, hasGasket2() ? gk_.g2.od : 0.f);
        if (widest <= largest_ || !best_.exists) return Next::Head;
        return slide();
    }
    flangeLoads();
    // A gasket with a guide ring is not slid: the first design that fits is final.
    if (hasGuideRing()) settled_ = true;
    if (settled_ || fixedGeometry) return Next::Done;
    // Acceptance of the design as the best so far.
    // Flanges 22 and 23 take part only while gasket 2's outside diameter is not given.
    const bool shellRear = component() == 22 || component() == 23;
    if (s1_.type != 19.f && !fullFaceJoint() &&
        !(shellRear && w_(cw::GasketOD2) > 0.f)) {
        const float lever = (bc_ - gk_.g1.G) / 2.f;
        const float factor = rc(rc::LeverThicknessFactor) > 0.f ? rc(rc::LeverThicknessFactor) : 1.f;
        const float total = t1_ + t2_;
        // The first design is taken whatever its lever; a later one needs a lever no longer than
        // the thicker flange times the factor. Thicknesses of 2 and 1.5 with a factor of 1 allow a
        // lever of 2 and compete with a total of 3.5. On equal totals the later design wins.
        if ((lever <= std::max(t1_, t2_) * factor || !best_.exists) && total <= best_.total)
            best_ = {true, total, n_, gk_.g1.od, gk_.g2.od, gk_.g1.N, gk_.g2.N, bc_};
    } else {
        return Next::Done;
    }
    return slide();
}

void JointDesign::designSearch() {
    const BoltTable& tb = e_.materials.boltTable;
    // The loop raises the index before using it, so this is the row before the first one tried.
    long index = startIndex();
    bool first = true;
    const long trials = BoltTable::kRows + 2;
    // Sizes the table lists without their dimensions (root area, spacing, edge): the
    // search passes over them, and the user is told which sizes were never tried, since
    // the bolting found may be far larger than the load needs.
    float gapFrom = 0.f, gapTo = 0.f;
    const auto closeGap = [&] {
        if (gapFrom > 0.f && designMode())
            PUTMSG(e_, code::msgno::BoltSizesWithoutData, msg::Warning, 0, 0, 0, gapFrom, gapTo);
        gapFrom = gapTo = 0.f;
    };
    for (long trial = 0; trial < trials && !ended_; ++trial) {
        const long revisit = revisit_;
        revisit_ = 0;
        if (revisit > 0) {
            index = revisit;
        } else if (first && w_(cw::BoltSize) > 0.f) {
            const long row = boltRowOfSize(tb, w_(cw::BoltSize) / u() - 0.001f);
            index = row > 0 ? row : static_cast<long>(tb.count) + 1;
        } else {
            ++index;
        }
        first = false;
        traceSearchPoint(e_, SearchPoint::A, traceValues());
        if (tb.count <= 0 || index > tb.count) {
            closeGap();
            tableEnd();
            return;
        }
        previousArea_ = ab_;
        bolt_ = boltOfRow(e_, index, s1_.type);
        // A row whose own size is looked up to a different row lacks data. Consecutive rows of
        // this kind form one range, so gaps at 1.125 and 1.25 give a single message at the next
        // complete row or the table end.
        if (index <= BoltTable::kRows && boltRowAtLeast(tb, tb.size(index)) != index) {
            if (!(gapFrom > 0.f)) gapFrom = bolt_.d;
            gapTo = bolt_.d;
        } else {
            closeGap();
        }
        if (!boltAllowables(bolt_.d)) {
            noBolting();
            return;
        }
        sizeEstimates();
        passes_ = 0;
        marginSteps_ = 0;
        if (revisit > 0) {
            // The nearest bolting of a full-face joint: the most bolts its circle takes.
            n_ = fittingCount();
            settled_ = true;
        }
        Next next = Next::Head;
        for (long guard = 0; guard <= kEvaluations; ++guard) {
            next = circleLoop(next);
            if (next == Next::Head || next == Next::Step5) continue;
            if (next == Next::Done && !finalSteps()) {
                next = Next::Head;
                if (marginSteps_ > kMarginSteps) {
                    next = Next::NextSize;
                    // Both are cleared for the next size: evaluation() adds no bolts while
                    // settled_ is set, and a kept design would stop the circle from growing around
                    // its gasket.
                    settled_ = false;
                    best_ = Best{};
                    break;
                }
                continue;
            }
            break;
        }
        if (next != Next::NextSize) return;
    }
}

long JointDesign::startIndex() const {
    const float selector = w_(cw::ClassSelector);
    long start = selector == 1.f ? 1 : selector == 3.f ? 2 : 0;
    float minimum = w_(cw::MinimumBoltSize);
    if (!(minimum > 0.f)) minimum = rc(rc::MinBoltSizeStd) * rc(rc::StdLengthFactor);
    if (in(in::MinBoltSize) > 0.f) minimum = in(in::MinBoltSize);
    minimum /= u();
    if (minimum > 0.f && minimum <= 0.5f) start = 0;
    if (minimum > 0.f) {
        const BoltTable& tb = e_.materials.boltTable;
        const long n = static_cast<long>(std::clamp<std::int64_t>(tb.count, 0, BoltTable::kRows));
        for (long i = 1; i <= n; ++i)
            if (tb.size(i) + 0.001f >= minimum) {
                // One row before the first size that suffices, since designSearch() steps forward
                // first: if row 3 reaches the minimum, 2 is returned. When no row reaches it, the
                // start from the selector remains.
                start = std::max(start, i - 1);
                break;
            }
    }
    return start;
}

// True means that the design stands. On false designSearch() returns to Head, and after too many
// such rounds it goes on to the next bolt size.
bool JointDesign::finalSteps() {
    finalRings();
    givenCircleMessage(e_, bolt_.d, minCircle_, s1_.cylinderOD);
    out(rw::EdgeLever) = (flangeOD_ - bc_) / 2.f;
    out(rw::BoltLever1) = (bc_ - out(rw::WeldDiameter1)) / 2.f;
    out(rw::BoltLever2) = s2_.present ? (bc_ - out(rw::WeldDiameter2)) / 2.f : 0.f;
    if (!special() && ab_ < am_ - 0.05f) {
        if (in(in::RaisedAllowableOption) == 2.f) {
            const float load = std::max({xfl().operatingLoad1, xfl().seatingLoad1,
                                         xfl().operatingLoad2, xfl().seatingLoad2});
            raisedBoltStress(load);
            if (bolting_.sb > 0.f) am_ = load / bolting_.sb;
        } else if (designMode()) {
            PUTMSG(e_, code::msgno::BoltAreaShort, msg::Warning, 0, 0, 0, ab_, am_);
        }
    }
    if (shortOfLoad_) {
        shortOfLoad_ = false;
        PUTMSG(e_, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, am_, ab_);
    }
    if (ratingMode() || infeasible_) return true;
    // The gasket stress of gasket 1 under the full bolt load at bolt-up.
    const GasketStress gs =
        GSKSTS(e_, gk_.g1.id, gk_.g1.od, ab_, bolting_.sa, 0.f, kPi, gk_.g1.material, gk_.g2.material);
    out(rw::NetGasketStress) = gs.stress;
    out(rw::NetDeduction) = gs.ringAllowance;
    const bool countGiven = w_(cw::BoltCount) > 0.f;
    if (in(in::BoltUpGasketCheck) == 2.f && gs.stress < gk_.g1.y && !countGiven && !odGiven())
        return moreBolts();
    boltUp();
    const float ratio = am_ > 0.f ? ab_ / am_ : 0.f;
    out(rw::AreaRatio) = ratio;
    const float margin = margin_;
    // An area of 22 against 20 required gives a ratio of 1.1, which misses a margin of 1.2 and
    // asks for more bolts. A given bolt count is only reported, not changed.
    if (margin > 1.f && ratio < margin) {
        if (countGiven) {
            PUTMSG(e_, code::msgno::BoltMarginMissed, msg::Warning, 0, 0, 0, ratio, margin);
            return true;
        }
        if (odGiven()) return true;
        return moreBolts();
    }
    return true;
}

}  // namespace kalvo::jointwork
