#include "support/AdviceStageSupport.h"

#include "advisor/ImprovementAdviceStage.h"

void installImprovementAdviceStage()
{
    installAdviceStage(&ImprovementAdviceStage::instance());
}

void uninstallAdviceStage()
{
    installAdviceStage(nullptr);
}
