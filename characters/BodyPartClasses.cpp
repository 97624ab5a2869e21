/*
 * Binds the C++ classes of a figure's body parts, head and overlays to the class names scene data
 * asks for. The compiler checks the type but not the string, so both must be changed together.
 */
#include "characters/BodyParts.h"
#include "characters/charHeadRANDOMIZER_78.h"
#include "shell/Registration.h"

namespace shell {

void addBodyPartClasses(engine::ClassRegistry& classes) {
    using namespace characters;
    classes.add<charChestRANDOMIZER_74>("charChestRANDOMIZER_74");
    classes.add<charForearm_77>("charForearm_77");
    classes.add<charThigh2_69>("charThigh2_69");
    classes.add<charHeadRANDOMIZER_78>("charHeadRANDOMIZER_78");
    classes.add<zombie1_head_kabukitopL_79>("zombie1_head_kabukitopL_79");
    classes.add<zombiehats_81>("zombiehats_81");
    classes.add<girlheaddamage_82>("girlheaddamage_82");
    classes.add<headmaskL_84>("headmaskL_84");
}

}  // namespace shell
