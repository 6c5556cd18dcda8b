"""Builders for authored functional-knowledge records, so every record has the same shape.

Sections, mechanisms and comparisons carry the members the format expects ("applicability",
"evidence") even though the program does not read them; sources name real references
(publisher, title, year) with "url" null.
"""


def evidence(source_class="BaitIndustryPractice", confidence="Medium", source_ids=None):
    return {"sourceClass": source_class, "confidence": confidence, "sourceIds": source_ids or []}


def section(summary, source_class="BaitIndustryPractice", confidence="Medium", source_ids=None):
    return {"summary": summary, "applicability": "APPLICABLE",
            "evidence": evidence(source_class, confidence, source_ids)}


def catalog_reference(notes="Identity as listed in the built-in catalog."):
    return {"id": "catalog_identity", "type": "INTERNAL_CATALOG_IDENTITY", "title": "QVN ingredient catalog entry",
            "authorOrPublisher": "QVN", "supports": ["identity"], "url": None, "notes": notes}


def catalog_source(notes="Identity as listed in the built-in catalog."):
    return [catalog_reference(notes)]


def reference(rid, rtype, title, publisher, year=None, supports=None, doi=None, notes=""):
    """A published reference; a DOI only when it is certain."""
    ref = {"id": rid, "type": rtype, "title": title, "authorOrPublisher": publisher,
           "supports": supports or ["mechanisms"], "url": None, "notes": notes}
    if year is not None:
        ref["year"] = year
    if doi:
        ref["doi"] = doi
    return ref


def identity(definition, source_ids=None):
    return {"shortDefinition": definition, "applicability": "APPLICABLE",
            "evidence": evidence("ComparableReference", "High", source_ids or ["catalog_identity"])}


def mechanism(mid, mclass, summary, source_class="BaitIndustryPractice", confidence="Medium", source_ids=None):
    return {"id": mid, "summary": summary, "mechanismClass": mclass, "applicability": "APPLICABLE",
            "evidence": evidence(source_class, confidence, source_ids)}


def distinguish(other, summary, note=""):
    return {"otherIngredientId": other, "relationship": "DISTINGUISH", "note": note, "summary": summary,
            "applicability": "APPLICABLE", "evidence": evidence()}


def group(group_id, summary, related_ids):
    return {"groupId": group_id, "summary": summary, "relatedIds": list(related_ids), "evidence": evidence()}
