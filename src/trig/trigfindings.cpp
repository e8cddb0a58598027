#include "trig/trigfindings.h"

#include "trig/rootstages.h"
#include "trig/trigsession.h"
#include "worked/numbertext.h"

namespace meshora {

namespace {

// Why a slot holds no root, as Derive Angle(s) says it.
QString whyEmpty(const TrigSession& session, int slot) { return session.slot(slot).whyEmpty; }

} // namespace

Findings trigFindings(TrigCommand command, const TrigStep& step, const TrigSession& session)
{
    Findings findings;
    QStringList& texts = findings.texts;
    if (step.stopped) {
        texts.append(spokenLines(step.stopLine).join(u' '));
        return findings;
    }
    switch (command) {
    case TrigCommand::Calculate:
        // A CALCULATE that did not stop leaves the quartic it derived in the session.
        texts.append(quarticText(session.quartic()));
        if (sgn(session.quartic().x4) == 0 && !session.quartic().isZero()) {
            texts.append(QStringLiteral("A = %1 Degree Satisfies The Equation")
                             .arg(formatStandard(kHalfTurnAsMeasured)));
        }
        break;
    case TrigCommand::QuarticStage:
        texts.append(step.roots[0] ? quarticRootText(*step.roots[0]) : whyEmpty(session, 0));
        break;
    case TrigCommand::CubicStage:
        texts.append(step.roots[1] ? cubicRootText(*step.roots[1]) : whyEmpty(session, 1));
        break;
    case TrigCommand::QuadraticStage:
        for (int slot = 2; slot < 4; ++slot) {
            // Each root as the stage's last lines give it.
            const QString said =
                step.roots[slot] ? quadraticRootText(slot - 2, *step.roots[slot]) : whyEmpty(session, slot);
            // Two slots empty for one reason: the reason once.
            if (!texts.contains(said))
                texts.append(said);
        }
        break;
    case TrigCommand::DeriveAngles:
        for (int slot = 0; slot < 4; ++slot) {
            texts.append(step.angles[slot] ? derivedAngleText(*step.angles[slot])
                                           : noAngleText(slot, whyEmpty(session, slot)));
        }
        break;
    case TrigCommand::Check:
        for (int box = 0; box < 2; ++box) {
            texts.append(step.checks[box] ? angleVerdictText(*step.checks[box]).simplified() : emptyAngleText(box));
            // Heard as the box shows it: why, where the sum reads otherwise than the verdict.
            if (step.checks[box] && !step.checks[box]->why.isEmpty())
                texts.append(step.checks[box]->why);
        }
        break;
    }
    return findings;
}

} // namespace meshora
