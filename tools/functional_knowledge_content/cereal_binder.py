"""Functional knowledge: cereal_binder."""

TECHNICAL = {}

PLAIN = {}
