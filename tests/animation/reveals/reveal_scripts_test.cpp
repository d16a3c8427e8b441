/*
 * Plays two scenes written as JSON through timed steps, each of which either acts on a node or
 * checks it, to pin down when revealing scripts show and hide what they hold.
 */
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {

// It and Twin both leave the key at its default and so share it: whichever comes first takes the
// only showing, which hides Twin by 0.5 s and hides It once it is enabled again.
TIMELINES(Reveals,
          {"AViewShowsOnlyOnceForItsKey",
           R"([{"name": "It", "components": {"ShowingOnceScript": {"anims": ["Hint"]}},
                "children": [{"name": "Hint", "components": {"RxScaleIn": {}}}]},
               {"name": "Twin", "components": {"ShowingOnceScript": {}}}])",
           {{0.5f, IsActive(true)},
            {0.5f, IsActive(true, "Hint")},
            {0.5f, IsActive(false, "Twin")},
            {0.5f, SetActive(false)},
            {0.5f, SetActive(true)},
            {0.5f, IsActive(false)}}},
          {"AMessageIsSetAndBroughtInAndOut",
           R"("active": false, "components": {"Label": {}, "RxTextInOut": {"anims": ["Card"]}},
              "children": [{"name": "Card", "components": {"RxAnimator": {"scaleIn": {"active": true}, "scaleOut": {"active": true}}}}])",
           {{0, Call("Load")},
            {0, Call("SetText", R"("Well done")", "RxTextInOut")},
            {0, Holds("text", R"("Well done")", "RxTextInOut:Label")},
            {0, Call("AnimIn", "", "RxTextInOut")},
            {0.5f, IsActive(true, "Card")},
            {0.5f, Call("AnimOut", "", "RxTextInOut")},
            {1, IsActive(false, "Card")}}});

}  // namespace Orvik::Timelines
