// The company's review figures that the ticket price reads. The least the price
// needs for now: the rate stored at the last refresh and no bonus; the review
// rules replace these.
#include "model/PBViewCompany.h"

float PBViewCompany::GoodReviewRate() const { return currentGoodReviewRate; }

int32_t PBViewCompany::TicketAddByRate() const { return 0; }
