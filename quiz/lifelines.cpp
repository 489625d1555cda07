#include "quiz/lifelines.h"

WORD HalveUsed = 0;
WORD FriendUsed = 0;
WORD AudienceUsed = 0;
